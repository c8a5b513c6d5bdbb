/*
 * Describes the utilities menu as one table and hands it to RunMenu: the lines shown, the program
 * each key starts, and a hook that marks the session as started from the utilities. Esc leads to
 * the main menu.
 */
#include "kit/Menu.h"
#include "utilities/Pack.h"
#include "utilities/Utilities.h"

namespace tw {

Destination UtilitiesMenu(Session& s) {
  // An item's line and its choice are tied only by the digit in both lists, so moving or adding
  // one means changing the other.
  const MenuTable table{
      .frame_label = s.owner_name,
      .title = "PROGRAM UTILITIES SUBROUTINE",
      .prompt = kChooseFunction,
      .items = {"1. Sort Investment File by date", "2. Sort Checking Account File by date",
                "3. Pack Unpaid Bills file", "4. Add/Change/Delete Investment Account Name",
                "5. Add/Change/Delete Purchase Group Name", "6. Install new Owner's Name",
                "7. Set Checking Minimum Balance Flag", "8. Start New Data Files"},
      .choices = {{kEscMark, GoTo(Destination::kMainMenu)},
                  {"1", SortInvestFile},
                  {"2", SortCheckFile},
                  {"3", PackUnpaidBills},
                  {"4", EditInvestNames},
                  {"5", EditGroupNames},
                  {"6", InstallOwnerName},
                  {"7", SetMinimumBalance},
                  {"8", StartNewDataFiles}},
      // Where the pack and an early end of a sort lead depends on this.
      .before_choice =
          [](Session& s) {
            // Set in the hook, so one assignment serves all eight programs and none of them has to
            // set it.
            s.started_from_utilities = true;
            return true;
          },
  };
  return RunMenu(s, table);
}

}  // namespace tw
