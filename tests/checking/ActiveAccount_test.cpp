// Changing the active account and renaming accounts: the list, the choice,
// the rename line, and account.tw written when an account is made active.

#include <gtest/gtest.h>

#include <fstream>

#include "support/Scenario.h"

namespace tw::test {
namespace {

// Binary mode keeps the "\r\n" of the text as given; a text stream on Windows would write a second
// carriage return. The stream is a temporary, so the file is flushed and closed when the statement
// ends, before the program reads it.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Data files, ten account names, and no banner.
void Prepare(Scenario& sc) {
  StartDataFiles(sc.dir.path());
  SkipBanner(sc);
  std::string names;
  // Account 10 is one character longer than the others, which is why its line on the screen is
  // read 23 columns wide and not 22.
  for (int k = 1; k <= 10; ++k) names += "Account " + std::to_string(k) + "\r\n";
  WriteText(sc.File("account.tw"), names);
}

std::string FileText(const Scenario& sc, const std::string& name) {
  std::vector<std::uint8_t> bytes = sc.Bytes(name);
  return std::string(bytes.begin(), bytes.end());
}

// The keys stop after the 7 of the checking menu, so the screen is examined while the program
// waits for a choice.
TEST(ChangeActiveAccount, ListsTheTenAccountsAndThePrompts) {
  Scenario sc;
  Prepare(sc);
  sc.Type("1{Enter}7{Enter}");
  sc.Run();
  EXPECT_EQ(sc.Text(6, 2, 22), "ACCOUNT # 1: Account 1");
  EXPECT_EQ(sc.Text(10, 2, 22), "ACCOUNT # 5: Account 5");
  EXPECT_EQ(sc.Text(6, 40, 22), "ACCOUNT # 6: Account 6");
  EXPECT_EQ(sc.Text(10, 40, 23), "ACCOUNT #10: Account 10");
  EXPECT_EQ(sc.Text(15, 19, 50), "[  ]  Enter 1  through 10 to change active account");
  EXPECT_EQ(sc.Text(16, 25, 45), "Enter 11 through 20 to change an account name");
  EXPECT_EQ(sc.Text(25, 1, 20), std::string(20, ' '));
  EXPECT_EQ(sc.s.files.slot2_name(), "");  // every file closed
}

TEST(ChangeActiveAccount, ChoosingAnAccountMakesItActive) {
  Scenario sc;
  Prepare(sc);
  // The balance of 10 exists only in account 3's file, so finding it in the header afterwards
  // shows that the header was loaded from there.
  AddEntries(sc.File("check3.dat"), {MakeEntry('D', 1, 1, 85, 10, "Gift")}, 10);
  sc.Type("1{Enter}7{Enter} 3{Enter}");
  sc.Run();
  EXPECT_EQ(sc.Text(6, 29, 21), "CHECKING ACCOUNT MENU");
  EXPECT_EQ(sc.Text(2, 3, 9), "Account 3");
  EXPECT_EQ(sc.s.files.slot2_name(), "check3.dat");
  EXPECT_EQ(sc.s.files.slot1_name(), "GROUP3.dat");
  EXPECT_DOUBLE_EQ(sc.s.files.header.balance, 10);
  EXPECT_EQ(sc.s.files.ActiveAccountNumber(), 3);
}

// A choice of 11 to 20 renames the account ten below it, so 14 edits account 4. The 1 that follows
// makes account 1 active, and that is the step that writes the new name to the file.
TEST(ChangeActiveAccount, RenamingThenChoosingWritesAccountNames) {
  Scenario sc;
  Prepare(sc);
  sc.Type("1{Enter}7{Enter}14{Enter}Savings, joint       {Enter}1{Enter}");
  sc.Run();
  // Only the name with a comma is written in quotes, so that the comma stays part of the name. Its
  // trailing blanks are kept, 20 characters in all.
  EXPECT_EQ(FileText(sc, "account.tw"),
            "Account 1\r\nAccount 2\r\nAccount 3\r\n\"Savings, joint      \"\r\nAccount 5\r\n"
            "Account 6\r\nAccount 7\r\nAccount 8\r\nAccount 9\r\nAccount 10\r\n");
  EXPECT_EQ(sc.s.files.ActiveAccountNumber(), 1);
  EXPECT_EQ(sc.Text(6, 29, 21), "CHECKING ACCOUNT MENU");
}

// No account is chosen after the rename, so the new name of account 3 is on the screen while the
// file still holds the old one.
TEST(ChangeActiveAccount, RenameAloneWritesNothingAndRedrawsTheList) {
  Scenario sc;
  Prepare(sc);
  std::string before = FileText(sc, "account.tw");
  sc.Type("1{Enter}7{Enter}13{Enter}Home                {Enter}");
  sc.Run();
  EXPECT_EQ(FileText(sc, "account.tw"), before);
  EXPECT_EQ(sc.Text(8, 2, 33), "ACCOUNT # 3: Home                ");
  EXPECT_EQ(sc.Text(21, 25, 36), "Account # 3:  [Home                ]");
  EXPECT_EQ(sc.Text(15, 19, 4), "[  ]");
}

// Each case ends by choosing account 1, because that writes the names out. Without it the file
// would be unchanged whatever the keys had done to the name in memory.
TEST(ChangeActiveAccount, EscAndPageKeysOnTheRenameLineChangeNothing) {
  for (const char* keys : {"{Esc}", "{PgDn}{Esc}", "{PgUp}{Esc}", "{Home}{Esc}"}) {
    Scenario sc;
    Prepare(sc);
    sc.Type(std::string("1{Enter}7{Enter}13{Enter}") + keys + "1{Enter}");
    sc.Run();
    std::string text = FileText(sc, "account.tw");
    EXPECT_NE(text.find("\r\nAccount 3\r\n"), std::string::npos) << keys;
    // The names are indexed by account number, so element 3 is account 3.
    EXPECT_EQ(sc.s.account_names[3], "Account 3") << keys;
  }
}

TEST(ChangeActiveAccount, PageKeyOnTheRenameLineAsksForTheNameAgain) {
  Scenario sc;
  Prepare(sc);
  sc.Type("1{Enter}7{Enter}13{Enter}{PgDn}");
  sc.Run();
  EXPECT_EQ(sc.s.screen().cursor_row(), 21);
  // The rename line starts at column 25 and its bracket is the 15th character, at column 39, so 40
  // is the first column of the name.
  EXPECT_EQ(sc.s.screen().cursor_col(), 40);
}

// 0 and 21 lie just outside the range; the rest are letters, Esc and an empty choice. All of them
// put the cursor back in the choice slot, and none shows the error notice.
TEST(ChangeActiveAccount, ChoicesOutsideOneToTwentyAskAgain) {
  for (const char* keys : {" 0{Enter}", "21{Enter}", "ab{Enter}", "{Esc}", "{Enter}"}) {
    Scenario sc;
    Prepare(sc);
    sc.Type(std::string("1{Enter}7{Enter}") + keys);
    sc.Run();
    EXPECT_TRUE(sc.Shows("Enter 1  through 10 to change active account")) << keys;
    EXPECT_FALSE(sc.Shows("DATA ERROR")) << keys;
    EXPECT_EQ(sc.s.screen().cursor_row(), 15) << keys;
    EXPECT_EQ(sc.s.screen().cursor_col(), 20) << keys;
  }
}

}  // namespace
}  // namespace tw::test
