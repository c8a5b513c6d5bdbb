#include "kit/Menu.h"
#include "kit/Names.h"
#include "shell/Menus.h"

namespace tw {

Destination MainMenu(Session& s) {
  const MenuTable table{
      .frame_label = s.owner_name,
      .title = "        MAIN MENU",
      .prompt = "SELECT A PROGRAM:",
      .items = {"1. Checking Account", "2. Savings & Investment Accounts", "3. Program Utilities",
                "4. Graphing & Additional Utilities", "5. Change Data Disk Drive",
                "6. Program Exit"},
      .choices = {{kEscMark, GoTo(Destination::kExit)},
                  {"1", GoTo(Destination::kCheckingMenu)},
                  {"2", GoTo(Destination::kInvestMenu)},
                  {"3", GoTo(Destination::kUtilitiesMenu)},
                  {"4", HandOverToCompanion},
                  {"5", ChangeDataDrive},
                  {"6", GoTo(Destination::kExit)},
                  {"e", ErrorTest}},
      // The names are fresh whichever program is chosen. A reload that fails
      // keeps the names loaded before and the choice goes on, so the exit
      // and the drive change stay within reach of a drive that keeps failing.
      .before_choice = [](Session& s) { return LoadNames(s, Fallback::kGiveUp); },
  };
  return RunMenu(s, table);
}

}  // namespace tw
