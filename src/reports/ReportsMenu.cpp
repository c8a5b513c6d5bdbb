/*
 * Opens the account files and runs the menu of checking reports, in which each key maps to a
 * callable that takes the session and gives the menu its result.
 */
#include "kit/ErrorHandler.h"
#include "kit/Menu.h"
#include "reports/CheckingReports.h"

namespace tw {

namespace place {
inline constexpr Place kReportsFiles{4231};
}  // namespace place

Destination ReportsMenu(Session& s) {
  Attempt(s, place::kReportsFiles, [&] { s.files.OpenAccountFiles(); });
  // Items 1 and 5 both run CheckRegister and differ only in its flag, so they need a lambda to
  // supply it. The other reports take just the session and are named directly.
  const MenuTable table{
      .frame_label = s.account_name,
      .title = "Checking Account Reports Menu",
      .prompt = "Select a Report:",
      .items = {"1. Check Register", "2. Tax Deduction List", "3. Summary of Purchases",
                "4. Detail of One Group", "5. List of Deposits", "6. Unpaid Bills"},
      .choices = {{kEscMark, GoTo(Destination::kCheckingMenu)},
                  {"1", [](Session& s) -> ChoiceResult { return CheckRegister(s, false); }},
                  {"2", TaxDeductionList},
                  {"3", PurchasesSummary},
                  {"4", GroupDetail},
                  {"5", [](Session& s) -> ChoiceResult { return CheckRegister(s, true); }},
                  {"6", UnpaidBillsReport}},
      .before_choice = {},
  };
  return RunMenu(s, table);
}

}  // namespace tw
