// The change program: the entry found is edited in the change layout and
// stored back in its own record. The header is not written: nothing it
// holds depends on an entry's fields.

#include "invest/InvestFind.h"
#include "invest/InvestPrograms.h"
#include "invest/InvestSlots.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/SaveStep.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kChangeWrite{5221};
}  // namespace place

namespace {

using invest::InvestSlots;

// Slots of the change layout, in editing order.
enum ChangeField { kType = 1, kMonth, kDay, kYear, kAmount, kRemarks, kAccount };
constexpr InvestSlots kChangeSlots{
    .month = kMonth, .amount = kAmount, .remarks = kRemarks, .account = kAccount};

// Edits the change layout until it holds a valid entry (true) or the user
// leaves it with Esc (false). A deleted entry shows "Z" and must be given a
// type; the check flags and the check number keep what was read.
bool EditFoundEntry(Session& s) {
  EditForm(s, FormTable::kInvestChange);
  for (;;) {
    if (Escaped(s)) return false;
    if (s.value(kType) == " ") {
      ShowInvestTypes(s);
      Reject(s, kType);
      continue;
    }
    const char type = CapitalOf(s.value(kType))[0];
    if (!invest::IsInvestType(type)) {
      Reject(s, kType);
      continue;
    }
    if (invest::TakeInvestSlots(s, kChangeSlots, type) == Verdict::kPass) return true;
  }
}

}  // namespace

Destination InvestChange(Session& s) {
  for (;;) {
    DrawFrame(s);
    s.find.caller_title = "INVESTMENT ACCOUNT TRANSACTION CHANGE PROGRAM";
    WriteAt(s, 4, 20, s.find.caller_title);

    const FindOutcome found = FindInvestment(s, FindCaller::kChange);
    if (found == FindOutcome::kEscaped) return Destination::kInvestMenu;
    if (found == FindOutcome::kNotFound) continue;
    if (!EditFoundEntry(s)) continue;
    AttemptSave(s, place::kChangeWrite, {"investment change"},
                [&] { s.files.WriteEntry(s.find.found_record); });
  }
}

}  // namespace tw
