// The delete program: the entry found is marked deleted in place.

#include "checking/ChangeDelete.h"
#include "checking/FindEntry.h"
#include "kit/ErrorHandler.h"
#include "kit/FoundEntry.h"
#include "kit/Frame.h"
#include "kit/SaveStep.h"

namespace tw {

namespace place {
inline constexpr Place kDeleteSave{3421};
}  // namespace place

namespace {

// Marks the entry deleted in place, every other field as stored, and takes
// its effect out of the balance: one save.
void DeleteFoundEntry(Session& s) {
  DataFiles& files = s.files;
  AttemptSave(s, place::kDeleteSave, {"delete"}, [&] {
    files.MarkEntryDeleted(s.find.found_record);
    files.current_entry.amount = -files.current_entry.amount;
    files.ApplyToBalance();
  });
}

}  // namespace

Destination DeleteEntries(Session& s) {
  for (;;) {
    s.menu.frame_label = s.account_name;
    DrawFrame(s);
    s.find.caller_title = " CHECKING ACCOUNT TRANSACTION DELETE PROGRAM ";
    PrintDeleteTitle(s);

    const FindOutcome found = FindEntry(s, FindCaller::kDelete);
    if (found == FindOutcome::kEscaped) return Destination::kCheckingMenu;
    if (found == FindOutcome::kNotFound) continue;
    PrintDeleteTitle(s);
    if (ConfirmDelete(s)) DeleteFoundEntry(s);
  }
}

}  // namespace tw
