// The names editor over the investment account names (utilities choice 4)
// and the active account's purchase groups (choice 5): add, change, delete
// and display.

#include <gtest/gtest.h>

#include "utilities/UtilitiesFixture.h"

namespace tw::test {
namespace {

// Blank-filled to a whole 20-byte record, because a delete overwrites the name in its place.
const std::string kDeleted = Padded("DELETED");

// A fresh data set whose investment names file holds `names`, with the
// investment names editor open.
void OpenInvestNames(Scenario& sc, const std::vector<std::string>& names) {
  // Without names the file keeps its bare header, whose count of 3 makes record 3 the next one to
  // write. The menu choice is only queued here: each test adds its own keys and then calls Run.
  StartDataFiles(sc.dir.path());
  if (!names.empty()) AddNames(sc.File("INVCAT.DAT"), names);
  OpenUtilities(sc);
  sc.Type("4{Enter}");
}

// Name i lands in record i + 2, since records 1 and 2 come before the names: Name1 is in record 3
// and Name5 in record 7.
std::vector<std::string> Numbered(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("Name" + std::to_string(i));
  return names;
}

// 5 is no function of this menu, so the error notice must show while the menu stays.
TEST(NamesEditor, InvestmentMenuShowsItsTitleAndFunctions) {
  Scenario sc;
  OpenInvestNames(sc, {});
  sc.Type("5{Enter}");
  sc.Run();
  EXPECT_EQ(sc.Text(6, 29, 29), "INVESTMENT ACCOUNTS PROGRAM  ");
  EXPECT_EQ(sc.Text(9, 29, 20), "   CHOOSE A FUNCTION");
  EXPECT_EQ(sc.Text(11, 29, 15), "1. Add new name");
  EXPECT_EQ(sc.Text(14, 29, 16), "4. Display names");
  // Items start on row 11, so rows 15 to 18 would hold items 5 to 8. Row 19 lies past them and
  // serves as the pattern of an empty row.
  EXPECT_EQ(sc.Row(15), sc.Row(19));  // items 5-8 left empty
  EXPECT_EQ(sc.Text(25, 29, 28), kDataError);
}

// The number shown is the next record less 2. A fresh header says 3, so the first name gets number
// 1, and saving it moves the count to 4.
TEST(NamesEditor, AddToANewTableGivesNumberOneInRecordThree) {
  Scenario sc;
  OpenInvestNames(sc, {});
  sc.Type("1{Enter}{Dump}Savings{Enter}");
  std::string number_line, name_line;
  sc.console.set_on_dump([&](const HeadlessConsole&) {
    number_line = sc.Text(9, 25, 19);
    name_line = sc.Text(11, 25, 43);
  });
  sc.Run();
  EXPECT_EQ(number_line, "Account Number:   1");
  EXPECT_EQ(name_line, "Enter Account Name:  [" + std::string(20, ' ') + "]");
  EXPECT_EQ(NameRecord(sc, "INVCAT.DAT", 3), Padded("Savings"));
  // The count is stored low byte first. The length 2 is given because the literal holds a zero
  // byte, at which a plain C string would end.
  EXPECT_EQ(NameRecord(sc, "INVCAT.DAT", 1), std::string("\x04\x00", 2) + std::string(18, ' '));
  EXPECT_EQ(sc.Text(6, 29, 29), "INVESTMENT ACCOUNTS PROGRAM  ");  // back in the names menu
}

// Alpha is in record 3, so the count stays 4 and the file stays at three records of 20 bytes.
TEST(NamesEditor, AddWithEscSavesNothing) {
  Scenario sc;
  OpenInvestNames(sc, {"Alpha"});
  sc.Type("1{Enter}Beta{Esc}");
  sc.Run();
  EXPECT_EQ(NextNameRecord(sc, "INVCAT.DAT"), 4);
  EXPECT_EQ(sc.Bytes("INVCAT.DAT").size(), 3u * 20);
}

// 99 names fill records 3 to 101, so the next record is 102 and the form shows 102 - 2 = 100.
// Enter must then neither append a record nor raise the count. The file keeps its 101 records.
TEST(NamesEditor, AFullTableShowsNumberOneHundredAndSavesNothing) {
  Scenario sc;
  OpenInvestNames(sc, Numbered(99));
  std::string number_line;
  sc.console.set_on_dump([&](const HeadlessConsole&) { number_line = sc.Text(9, 25, 21); });
  sc.Type("1{Enter}{Dump}Extra{Enter}");
  sc.Run();
  EXPECT_EQ(number_line, "Account Number:   100");
  EXPECT_EQ(NextNameRecord(sc, "INVCAT.DAT"), 102);
  EXPECT_EQ(sc.Bytes("INVCAT.DAT").size(), 101u * 20);
}

// Blanks are a valid new name, neither a cancel nor a delete. Group 2 is record 4; its neighbour
// in record 3 and the count of 6 (three names and 3) must stay as they were.
TEST(NamesEditor, ChangeToBlanksStoresTwentyBlanks) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("GROUP1.dat"), {"Food", "Rent", "Car"});
  OpenUtilities(sc);
  std::string form_line;
  sc.console.set_on_dump([&](const HeadlessConsole&) { form_line = sc.Text(12, 20, 38); });
  sc.Type("5{Enter}2{Enter}2{Enter}{Dump}" + std::string(20, ' ') + "{Enter}");
  sc.Run();
  EXPECT_EQ(form_line, "Group Name:     [" + Padded("Rent") + "]");
  EXPECT_EQ(NameRecord(sc, "GROUP1.dat", 4), std::string(20, ' '));
  EXPECT_EQ(NameRecord(sc, "GROUP1.dat", 3), Padded("Food"));
  EXPECT_EQ(NextNameRecord(sc, "GROUP1.dat"), 6);
}

// Esc comes after the new name has been typed, so the typed text must not have reached the file
// before Enter.
TEST(NamesEditor, ChangeWithEscOnTheNameWritesNothing) {
  Scenario sc;
  OpenInvestNames(sc, {"Alpha", "Beta"});
  sc.Type("2{Enter}1{Enter}Omega{Esc}");
  sc.Run();
  EXPECT_EQ(NameRecord(sc, "INVCAT.DAT", 3), Padded("Alpha"));
}

// With five names, 7 is the first number tried past the end. The notice stands at column 57 for
// both functions, though their prompts start at different columns.
TEST(NamesEditor, ANumberBeyondTheTableIsNonexistent) {
  // Change asks at column 29 (slot 53-54), delete at column 25 (slot 49-50).
  struct Case {
    const char* function;
    int prompt_col;
  } cases[] = {{"2", 29}, {"3", 25}};
  for (const Case& c : cases) {
    Scenario sc;
    OpenInvestNames(sc, Numbered(5));
    sc.Type(std::string(c.function) + "{Enter}7{Enter}");
    sc.Run();
    EXPECT_EQ(sc.Text(9, 57, 11), "NONEXISTENT") << c.function;
    // The slot is offered again, empty.
    EXPECT_EQ(sc.Text(9, c.prompt_col, 27), "Enter Account Number:  [  ]") << c.function;
  }
}

// 5 is the last number in the table, so this also checks the upper edge of the valid range. The
// keys end at the Y or N question, which leaves the delete form on the screen to be read.
TEST(NamesEditor, AValidNumberAfterNonexistentErasesTheNotice) {
  Scenario sc;
  OpenInvestNames(sc, Numbered(5));
  sc.Type("3{Enter}7{Enter}5{Enter}");
  sc.Run();
  EXPECT_EQ(sc.Text(9, 57, 11), std::string(11, ' '));
  EXPECT_EQ(sc.Text(11, 25, 36), "Account Name:   " + Padded("Name5"));
  EXPECT_EQ(sc.Text(15, 25, 39), "[ ] Delete this Account Name:  (Y or N)");
}

// Each way out must lead to the names menu and not further up to the utilities menu, so both the
// title and the first item are checked.
TEST(NamesEditor, ZeroBlankOrEscLeaveChangeAndDelete) {
  for (const char* keys : {"2{Enter}0{Enter}", "2{Enter}{Enter}", "2{Enter}{Esc}",
                           "3{Enter}0{Enter}", "3{Enter}{Enter}", "3{Enter}{Esc}"}) {
    Scenario sc;
    OpenInvestNames(sc, Numbered(2));
    sc.Type(keys);
    sc.Run();
    EXPECT_EQ(sc.Text(6, 29, 29), "INVESTMENT ACCOUNTS PROGRAM  ") << keys;
    EXPECT_EQ(sc.Text(11, 29, 15), "1. Add new name") << keys;
  }
}

// Only y or Y deletes; a blank answer counts as no. The count is 5 in every case (two names and
// 3), because deleting rewrites record 4 and does not take it out or move other names.
TEST(NamesEditor, DeleteOnlyOnYes) {
  struct Case {
    const char* answer;
    bool deleted;
  } cases[] = {{"y", true}, {"Y", true}, {"n", false}, {" ", false}, {"{Esc}", false}};
  for (const Case& c : cases) {
    Scenario sc;
    OpenInvestNames(sc, {"Alpha", "Beta"});
    sc.Type(std::string("3{Enter}2{Enter}") + c.answer + "{Enter}");
    sc.Run();
    EXPECT_EQ(NameRecord(sc, "INVCAT.DAT", 4), c.deleted ? kDeleted : Padded("Beta")) << c.answer;
    EXPECT_EQ(NextNameRecord(sc, "INVCAT.DAT"), 5) << c.answer;
  }
}

// Numbers follow from record positions, so a deleted name has to keep its record. With Alpha
// deleted there are still three records in use: Delta gets number 4 in record 6, and the count
// becomes 7.
TEST(NamesEditor, ADeletedNameIsListedAndItsNumberNeverGivenAgain) {
  Scenario sc;
  OpenInvestNames(sc, {"Alpha", "Beta", "Gamma"});
  std::string heading, first_entry, number_line;
  sc.console.set_on_dump([&](const HeadlessConsole&) {
    // One hook serves both dumps. The first, in the display, fills `heading`, so the second, in
    // the add form, takes the other branch.
    if (heading.empty()) {
      heading = sc.Text(5, 29, 22);
      first_entry = sc.Text(6, 2, 25);
    } else {
      number_line = sc.Text(9, 25, 19);
    }
  });
  sc.Type("3{Enter}1{Enter}y{Enter}4{Enter}{Dump}{Esc}1{Enter}{Dump}Delta{Enter}");
  sc.Run();
  EXPECT_EQ(heading, "INVESTMENT ACCOUNTS   ");
  EXPECT_EQ(first_entry, "  1 " + kDeleted + " ");
  EXPECT_EQ(number_line, "Account Number:   4");
  EXPECT_EQ(NameRecord(sc, "INVCAT.DAT", 3), kDeleted);
  EXPECT_EQ(NameRecord(sc, "INVCAT.DAT", 6), Padded("Delta"));
  EXPECT_EQ(NextNameRecord(sc, "INVCAT.DAT"), 7);
}

// Of 60 names the first page holds 1 to 51 and the second 52 to 60. A further PgDn shows the
// COMPLETE heading, and Enter goes back to the first page. Each of these four screens is dumped
// once, in that order.
TEST(NamesEditor, DisplayPagesFiftyOneNamesAtATimeThenStartsOver) {
  Scenario sc;
  OpenInvestNames(sc, Numbered(60));
  std::vector<std::string> headings, first_cells, more_lines;
  sc.console.set_on_dump([&](const HeadlessConsole&) {
    headings.push_back(sc.Text(5, 29, 22));
    first_cells.push_back(sc.Text(6, 2, 25));
    more_lines.push_back(sc.Text(23, 3, 42));
  });
  sc.Type("4{Enter}{Dump}{PgDn}{Dump}{PgDn}{Dump}{Enter}{Dump}{Esc}");
  sc.Run();
  // The checks below read the dumps up to index 3, so the test must stop here if one was not
  // taken.
  ASSERT_EQ(first_cells.size(), 4u);
  const std::string more = "Press PgDn for more, Esc to return to menu";
  EXPECT_EQ(first_cells[0], "  1 " + Padded("Name1") + " ");
  EXPECT_EQ(first_cells[1], " 52 " + Padded("Name52") + " ");
  const std::string marker(6, '\xFE');
  EXPECT_EQ(headings[2], marker + " COMPLETE " + marker);
  EXPECT_EQ(headings[3], "INVESTMENT ACCOUNTS   ");
  EXPECT_EQ(first_cells[3], "  1 " + Padded("Name1") + " ");
  for (const std::string& line : more_lines) EXPECT_EQ(line, more);
  EXPECT_EQ(sc.Text(6, 29, 29), "INVESTMENT ACCOUNTS PROGRAM  ");
}

// GROUP1.dat must keep the count 3 of a fresh file, which shows that the name went to account 3's
// file alone. The third line of account.tw supplies the label.
TEST(NamesEditor, GroupsGoToTheActiveAccountsFile) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  MakeAccountActive(sc, 3);
  WriteTextFile(sc.File("account.tw"), "One\r\nTwo\r\nThree\r\n");
  OpenUtilities(sc);
  std::string label, title;
  sc.console.set_on_dump([&](const HeadlessConsole&) {
    label = sc.Text(2, 3, 21);
    title = sc.Text(6, 29, 23);
  });
  sc.Type("5{Enter}{Dump}1{Enter}Fuel{Enter}");
  sc.Run();
  EXPECT_EQ(label, Padded("Three", 21));
  EXPECT_EQ(title, "PURCHASE GROUPS PROGRAM");
  EXPECT_EQ(NameRecord(sc, "GROUP3.dat", 3), Padded("Fuel"));
  EXPECT_EQ(NextNameRecord(sc, "GROUP3.dat"), 4);
  EXPECT_EQ(NextNameRecord(sc, "GROUP1.dat"), 3);
}

// The editor is the one used for investment accounts, but with its own labels here. One group
// exists, so the form offers number 2, and the run ends with the form still open.
TEST(NamesEditor, AGroupAddShowsTheGroupLabels) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("GROUP1.dat"), {"Food"});
  OpenUtilities(sc);
  sc.Type("5{Enter}1{Enter}");
  sc.Run();
  EXPECT_EQ(sc.Text(9, 25, 19), "Purchase Group:   2");
  EXPECT_EQ(sc.Text(11, 25, 43), "Enter Group Name:    [" + std::string(20, ' ') + "]");
  EXPECT_EQ(sc.Text(13, 25, 20), "Press Esc to cancel,");
  EXPECT_EQ(sc.Text(14, 25, 19), "Press Enter to save");
}

TEST(NamesEditor, AddToAFileWithoutAProperCountWritesNothing) {
  // An empty group file (never started) counts 0 names records; a damaged
  // one may count 1 or 2. A name written there would go over the count or
  // the owner's name.
  for (int count : {0, 1, 2}) {
    Scenario sc;
    // For count 0 no header is written at all, and StartDataFiles is left out on purpose of this
    // test. Counts 1 and 2 would send the new name to the header or to the owner's record, as
    // names begin at record 3.
    if (count > 0) {
      std::vector<std::uint8_t> header(20, ' ');
      header[0] = static_cast<std::uint8_t>(count);
      header[1] = 0;
      WriteRecord(sc.File("GROUP1.dat"), 1, header);
    }
    const std::vector<std::uint8_t> before = sc.Bytes("GROUP1.dat");
    OpenUtilities(sc);
    sc.Type("5{Enter}1{Enter}Food{Enter}");
    sc.Run();
    EXPECT_EQ(sc.Text(9, 30, 27), "START DATA FILES/BAD RECORD") << count;
    // The bad count must be noticed before the first write, so the file has to match its earlier
    // bytes completely, count included.
    EXPECT_EQ(sc.Bytes("GROUP1.dat"), before) << count;
  }
}

}  // namespace
}  // namespace tw::test
