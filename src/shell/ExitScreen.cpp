/*
 * Confirms the exit: Y or y closes the files and ends, any other answer returns to the main menu.
 */
#include "kit/Editing.h"
#include "kit/Frame.h"
#include "shell/Menus.h"

namespace tw {

Destination ConfirmExit(Session& s) {
  TextScreen& screen = s.screen();
  screen.SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
  screen.Clear();
  WriteAt(s, 11, 29, "Tallywix-5 Exit Routine");
  WriteAt(s, 12, 29, "Enter Y to return to DOS [ ]");
  EditForm(s, FormTable::kExitConfirm);
  // An empty answer counts as no and leaves the files open.
  if (s.value(1) != "Y" && s.value(1) != "y") return Destination::kMainMenu;
  s.files.CloseAll();
  screen.SetDrawPage(0);
  screen.SetShownPage(0);
  screen.Clear();
  return Destination::kEnd;
}

}  // namespace tw
