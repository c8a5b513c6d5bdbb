#include <string>

#include "checking/DueBills.h"
#include "checking/Entry.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "shell/Menus.h"

namespace tw {

namespace place {
inline constexpr Place kCheckingFiles{1231};
}  // namespace place

namespace {

// Today's date from the system date "MM-DD-YYYY".
Today TodayFromClock(const Session& s) {
  std::string date = s.clock.Today();
  return {std::stoi(date.substr(0, 2)), std::stoi(date.substr(3, 2)),
          std::stoi(date.substr(date.size() - 2))};
}

}  // namespace

Destination CheckingMenu(Session& s) {
  s.today = TodayFromClock(s);
  s.bill_cursor = 1;
  CheckDueBills(s);
  Attempt(s, place::kCheckingFiles, [&] { s.files.OpenAccountFiles(); });

  MenuTexts& menu = s.menu;
  menu.title = "CHECKING ACCOUNT MENU";
  menu.prompt = "CHOOSE A PROGRAM:";
  menu.items[1] = "1. Enter a new check, deposit, etc.";
  menu.items[2] = "2. Pay Bills";
  menu.items[3] = "3. Change entries";
  menu.items[4] = "4. Delete entries";
  menu.items[5] = "5. Balance checkbook";
  menu.items[6] = "6. Print reports";
  menu.items[7] = "7. Change active account";
  menu.frame_label = s.account_name;
  ShowMenu(s);
  for (;;) {
    const std::string& choice = s.value(1);
    if (choice == kEscMark) return Destination::kMainMenu;
    if (choice == "1") return TransactionEntry(s);
    if (choice == "3") return Destination::kChangeEntries;
    if (choice == "4") return Destination::kDeleteEntries;
    if (choice == "7") return Destination::kChangeActiveAccount;
    ReEditForm(s);
  }
}

}  // namespace tw
