// The investment menu: reached by main-menu choice 2, drawn on the one menu
// routine with the owner's name in the frame, its choices dispatched and
// the others refused.

#include <gtest/gtest.h>

#include "invest/InvestFixture.h"

namespace tw::test {
namespace {

// The owner's name is record 2 of GROUP1.dat. The record is written with exactly 20 bytes:
// SlotText fills a short name with blanks and cuts a longer one.
void WriteOwner(Scenario& sc, const std::string& owner) {
  const std::string name = SlotText(owner, 20);
  WriteRecord(sc.File("GROUP1.dat"), 2, std::vector<std::uint8_t>(name.begin(), name.end()));
}

// The run starts at the main menu rather than through RunInvest, so that choice 2 itself is
// tested.
TEST(InvestMenu, MainMenuChoiceTwoShowsItWithTheOwnersName) {
  Scenario sc;
  StartLedger(sc);
  WriteOwner(sc, "Pat Owner");
  sc.Type("2{Enter}");
  sc.Run(Destination::kMainMenu);

  // Column 21 of the compared text is the blank after the 20-column name.
  EXPECT_EQ(sc.Text(2, 3, 21), SlotText("Pat Owner", 21));
  EXPECT_EQ(sc.Text(6, 29, 24), "INVESTMENT ACCOUNTS MENU");
  EXPECT_EQ(sc.Text(9, 29, 27), "SELECT THE DESIRED PROGRAM:");
  const char* items[] = {"1. Enter a new purchase, sale, etc.",
                         "2. Change an existing entry",
                         "3. Delete an existing entry",
                         "4. List a summary of investments",
                         "5. Print reports",
                         "6. Delete all entries for one investment"};
  // Item i stands on row 11 + i from column 29, so the sixth is on row 16. Comparing whole rows
  // also shows that nothing else is drawn beside the items.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(sc.Row(11 + i), SlotText(std::string(28, ' ') + items[i], 80));
  EXPECT_EQ(sc.Row(17), std::string(80, ' '));
  EXPECT_EQ(sc.Text(21, 28, 42), "[ ] Make a selection, then press ENTER key");
  EXPECT_EQ(sc.s.files.slot1_name(), "INVCAT.DAT");
  EXPECT_EQ(sc.s.files.slot2_name(), "INVEST.DAT");
}

TEST(InvestMenu, ChoicesOutsideTheTableShowDataError) {
  // The table runs from 1 to 6, so 0 and 7 are its nearest neighbours; an empty slot and a letter
  // are refused the same way.
  for (const char* keys : {"{Enter}", "0{Enter}", "7{Enter}", "x{Enter}"}) {
    Scenario sc;
    StartLedger(sc);
    RunInvest(sc, keys);
    EXPECT_EQ(sc.Text(25, 29, 28), kDataError) << keys;
    EXPECT_EQ(sc.Text(6, 29, 24), "INVESTMENT ACCOUNTS MENU") << keys;
  }
}

TEST(InvestMenu, ChoicesOpenTheirProgramsAndEscLeavesForTheMainMenu) {
  struct Case {
    const char* keys;
    // Where the text is expected to begin on the screen; it identifies the program that the keys
    // have reached.
    int row, col;
    const char* text;
  } cases[] = {
      {"1{Enter}", 4, 25, "INVESTMENT TRANSACTION ENTRY PROGRAM"},
      {"2{Enter}", 4, 20, "INVESTMENT ACCOUNT TRANSACTION CHANGE PROGRAM"},
      {"3{Enter}", 4, 20, " INVESTMENT ACCOUNT TRANSACTION DELETE PROGRAM "},
      {"4{Enter}", 12, 24, "[ ] Enter [P] to print on Printer, or"},
      {"5{Enter}", 6, 26, "[  ] ENTER ACCOUNT NUMBER"},
      {"6{Enter}", 6, 15, "[  ] Enter the code for the account to be DELETED,"},
      {"{Esc}", 6, 29, "        MAIN MENU"},
      // Each program leaves for the investment menu.
      {"1{Enter}{Esc}", 6, 29, "INVESTMENT ACCOUNTS MENU"},
      {"2{Enter}{Esc}", 6, 29, "INVESTMENT ACCOUNTS MENU"},
      {"3{Enter}{Esc}", 6, 29, "INVESTMENT ACCOUNTS MENU"},
      {"4{Enter}{Esc}", 6, 29, "INVESTMENT ACCOUNTS MENU"},
      {"5{Enter}{Esc}", 6, 29, "INVESTMENT ACCOUNTS MENU"},
      {"6{Enter}{Esc}", 6, 29, "INVESTMENT ACCOUNTS MENU"},
  };
  for (const Case& c : cases) {
    Scenario sc;
    // The account report leaves at once when the ledger has no entries.
    StartLedger(sc, {Invest('P', 1, 10, 85, 100, "Buy", 1)});
    RunInvest(sc, c.keys);
    // The length compared is taken from the expected text, so its leading and trailing blanks
    // count too.
    EXPECT_EQ(sc.Text(c.row, c.col, static_cast<int>(std::string(c.text).size())), c.text)
        << c.keys;
  }
}

}  // namespace
}  // namespace tw::test
