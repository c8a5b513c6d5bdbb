/*
 * Prepares the area for the list of transaction types, prints the delete title in the highlight
 * colours and asks for the confirmation of a deletion.
 */
#include "kit/FoundEntry.h"

#include <string>

#include "kit/Editing.h"
#include "kit/Frame.h"
#include "text/TextValues.h"

namespace tw {

void StartTypeList(Session& s) {
  s.screen().SetCursorVisible(false);
  // Blanks columns 2 to 78 and leaves column 1 alone.
  for (int row = 14; row <= 23; ++row) WriteAt(s, row, 2, std::string(77, ' '));
  WriteAt(s, 14, 32, "TRANSACTION TYPES");
}

void PrintDeleteTitle(Session& s) {
  s.screen().SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
  WriteAt(s, 4, 20, s.find.caller_title);
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
}

bool ConfirmDelete(Session& s) {
  WriteAt(s, 11, 15, "This record will be deleted.  Are you sure (Y or N)? [ ]");
  EditForm(s, FormTable::kDeleteConfirm);
  // Any answer other than Y or y, a blank included, counts as no.
  return CapitalOf(s.value(1)) == "Y";
}

}  // namespace tw
