// The delete program: the entry found is marked deleted in place.

#include "checking/ChangeDelete.h"
#include "checking/FindEntry.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/SaveStep.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kDeleteSave{3421};
}  // namespace place

namespace {

void PrintHighlightedTitle(Session& s) {
  s.screen().SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
  WriteAt(s, 4, 20, s.find.caller_title);
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
}

bool ConfirmDelete(Session& s) {
  WriteAt(s, 11, 15, "This record will be deleted.  Are you sure (Y or N)? [ ]");
  EditForm(s, FormTable::kDeleteConfirm);
  return CapitalOf(s.value(1)) == "Y";
}

// Marks the entry deleted in place, every other field as stored, and takes
// its effect out of the balance: one save.
void DeleteFoundEntry(Session& s) {
  DataFiles& files = s.files;
  AttemptSave(s, place::kDeleteSave, [&] {
    const char old_type = files.current_entry.type;
    files.current_entry.type = 'Z';
    files.WriteEntry(s.find.found_record);
    files.current_entry.type = old_type;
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
    PrintHighlightedTitle(s);

    const FindOutcome found = FindEntry(s, FindCaller::kDelete);
    if (found == FindOutcome::kEscaped) return Destination::kCheckingMenu;
    if (found == FindOutcome::kNotFound) continue;
    PrintHighlightedTitle(s);
    if (ConfirmDelete(s)) DeleteFoundEntry(s);
  }
}

}  // namespace tw
