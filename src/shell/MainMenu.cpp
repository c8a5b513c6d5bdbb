#include <string>

#include "kit/Editing.h"
#include "kit/Frame.h"
#include "kit/Names.h"
#include "shell/Menus.h"

namespace tw {

Destination MainMenu(Session& s) {
  MenuTexts& menu = s.menu;
  menu.title = "        MAIN MENU";
  menu.prompt = "SELECT A PROGRAM:";
  menu.items[1] = "1. Checking Account";
  menu.items[2] = "2. Savings & Investment Accounts";
  menu.items[3] = "3. Program Utilities";
  menu.items[4] = "4. Graphing & Additional Utilities";
  menu.items[5] = "5. Change Data Disk Drive";
  menu.items[6] = "6. Program Exit";
  menu.frame_label = s.owner_name;
  ShowMenu(s);
  for (;;) {
    LoadNames(s);
    const std::string& choice = s.value(1);
    if (choice == kEscMark || choice == "6") return Destination::kExit;
    if (choice == "1") return Destination::kCheckingMenu;
    if (choice == "3") return Destination::kUtilitiesMenu;
    if (choice == "4") return HandOverToCompanion(s);
    if (choice == "5") return ChangeDataDrive(s);
    if (choice == "e") return ErrorTest(s);
    ReEditForm(s);
  }
}

}  // namespace tw
