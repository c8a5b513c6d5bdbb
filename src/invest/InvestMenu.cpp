/*
 * Opens the investment files, then hands a table of six programs and Esc to the menu runner, whose
 * result is the next destination for the dispatcher.
 */
#include "invest/InvestMenu.h"

#include "invest/InvestPrograms.h"
#include "invest/InvestReports.h"
#include "kit/ErrorHandler.h"
#include "kit/Menu.h"

namespace tw {

namespace place {
inline constexpr Place kInvestFiles{5201};
}  // namespace place

Destination InvestMenu(Session& s) {
  // With the default fallback, an error answered with the main menu leaves here by a Transfer
  // before the menu is drawn, while a missing file is skipped and the menu still appears.
  Attempt(s, place::kInvestFiles, [&] { s.files.OpenInvestFiles(); });

  const MenuTable table{
      .frame_label = s.owner_name,
      .title = "INVESTMENT ACCOUNTS MENU",
      .prompt = "SELECT THE DESIRED PROGRAM:",
      .items = {"1. Enter a new purchase, sale, etc.", "2. Change an existing entry",
                "3. Delete an existing entry", "4. List a summary of investments",
                "5. Print reports", "6. Delete all entries for one investment"},
      .choices = {{kEscMark, GoTo(Destination::kMainMenu)},
                  {"1", InvestEntry},
                  {"2", InvestChange},
                  {"3", InvestDelete},
                  {"4", InvestSummary},
                  {"5", InvestAccountReport},
                  {"6", DeleteAccountEntries}},
  };
  return RunMenu(s, table);
}

}  // namespace tw
