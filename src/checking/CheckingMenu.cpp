/*
 * Prepares the state the checking programs share, then hands control to the menu loop through a
 * table pairing each key with a program or a destination. The due limit must be set before the
 * bill scan, which compares against it. The account's files are opened last.
 */
#include "checking/CheckingMenu.h"

#include <string>

#include "checking/ActiveAccount.h"
#include "checking/ChangeDelete.h"
#include "checking/DueBills.h"
#include "checking/Entry.h"
#include "checking/PayBills.h"
#include "kit/ErrorHandler.h"
#include "kit/Menu.h"

namespace tw {

namespace place {
inline constexpr Place kCheckingFiles{1231};
}  // namespace place

namespace {

// Today's date from the system date "MM-DD-YYYY".
DayDate TodayFromClock(const Session& s) {
  std::string date = s.clock.Today();
  // Cuts by position and keeps two digits of the year: "03-15-1994" gives 3, 15, 94.
  return {std::stoi(date.substr(0, 2)), std::stoi(date.substr(3, 2)),
          std::stoi(date.substr(date.size() - 2))};
}

}  // namespace

Destination CheckingMenu(Session& s) {
  s.due_limit = TodayFromClock(s);
  s.bill_cursor = 1;
  CheckDueBills(s);
  // Must follow the due-bill scan, which may leave the unpaid-bills file open in place of the
  // check file.
  Attempt(s, place::kCheckingFiles, [&] { s.files.OpenAccountFiles(); });

  const MenuTable table{
      .frame_label = s.account_name,
      .title = "CHECKING ACCOUNT MENU",
      .prompt = "CHOOSE A PROGRAM:",
      .items = {"1. Enter a new check, deposit, etc.", "2. Pay Bills", "3. Change entries",
                "4. Delete entries", "5. Balance checkbook", "6. Print reports",
                "7. Change active account"},
      .choices = {{kEscMark, GoTo(Destination::kMainMenu)},
                  {"1", TransactionEntry},
                  {"2", PayBills},
                  {"3", ChangeEntries},
                  {"4", DeleteEntries},
                  {"5", GoTo(Destination::kBalancing)},
                  {"6", GoTo(Destination::kReportsMenu)},
                  {"7", ChangeActiveAccount}},
      .before_choice = {},
  };
  return RunMenu(s, table);
}

}  // namespace tw
