// The delete program: the entry found is marked deleted in its own record.

#include "invest/InvestFind.h"
#include "invest/InvestPrograms.h"
#include "kit/ErrorHandler.h"
#include "kit/FoundEntry.h"
#include "kit/Frame.h"
#include "kit/SaveStep.h"

namespace tw {

namespace place {
inline constexpr Place kDeleteWrite{5231};
}  // namespace place

Destination InvestDelete(Session& s) {
  for (;;) {
    DrawFrame(s);
    s.find.caller_title = " INVESTMENT ACCOUNT TRANSACTION DELETE PROGRAM ";
    PrintDeleteTitle(s);

    const FindOutcome found = FindInvestment(s, FindCaller::kDelete);
    if (found == FindOutcome::kEscaped) return Destination::kInvestMenu;
    if (found == FindOutcome::kNotFound) continue;
    // Over the plain title the entry's display put there.
    PrintDeleteTitle(s);
    if (!ConfirmDelete(s)) continue;
    AttemptSave(s, place::kDeleteWrite, {"investment delete"},
                [&] { s.files.MarkEntryDeleted(s.find.found_record); });
  }
}

}  // namespace tw
