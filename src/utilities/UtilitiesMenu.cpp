#include <string>

#include "kit/Editing.h"
#include "kit/Frame.h"
#include "utilities/Utilities.h"

namespace tw {

Destination UtilitiesMenu(Session& s) {
  MenuTexts& menu = s.menu;
  menu.title = "PROGRAM UTILITIES SUBROUTINE";
  menu.prompt = kChooseFunction;
  menu.items[1] = "1. Sort Investment File by date";
  menu.items[2] = "2. Sort Checking Account File by date";
  menu.items[3] = "3. Pack Unpaid Bills file";
  menu.items[4] = "4. Add/Change/Delete Investment Account Name";
  menu.items[5] = "5. Add/Change/Delete Purchase Group Name";
  menu.items[6] = "6. Install new Owner's Name";
  menu.items[7] = "7. Set Checking Minimum Balance Flag";
  menu.items[8] = "8. Start New Data Files";
  menu.frame_label = s.owner_name;
  ShowMenu(s);
  // Where the pack and an early end of a sort lead depends on this.
  s.started_from_utilities = true;
  for (;;) {
    const std::string& choice = s.value(1);
    if (choice == kEscMark) return Destination::kMainMenu;
    if (choice == "4") return EditInvestNames(s);
    if (choice == "5") return EditGroupNames(s);
    if (choice == "6") return InstallOwnerName(s);
    if (choice == "7") return SetMinimumBalance(s);
    if (choice == "8") return StartNewDataFiles(s);
    ReEditForm(s);
  }
}

}  // namespace tw
