// The companion's import utility: the form, what the statement adds shown
// before anything is saved, the one save, and the ways back to the menu.

#include <gtest/gtest.h>

#include <memory>

#include "companion/CompanionScenario.h"
#include "import/Fixtures.h"
#include "support/FailingWriteAt.h"
#include "support/Notices.h"

namespace tw::test {
namespace {

// Menu choice 6 with a statement file of the fixtures, copied into the data
// directory, typed into the first slot by its name, and the keys of the
// other slots (each slot after a Tab).
std::string ImportKeys(const Scenario& sc, const std::string& file, const std::string& more = "") {
  // Building the keys also puts the statement in place, so this must run before the program does.
  // Overwriting is needed because a test may build keys for the same fixture several times.
  std::filesystem::copy_file(Fixture(file), sc.File(file),
                             std::filesystem::copy_options::overwrite_existing);
  return "6{Enter}" + file + more + "{Enter}";
}

// Account 1 begins with a balance of 1000.00 and no entries, which leaves next_record at 2. Tests
// that expect nothing to be saved check for that 2, and the three group names make 3 the highest
// valid group.
struct ImportScreenFixture {
  ImportScreenFixture() {
    StartCompanionData(sc.dir.path(), {"Food", "Groceries", "Rent"});
    AddEntries(sc.File("check1.dat"), {}, 1000.00, 1040);
  }
  std::string Keys(const std::string& file, const std::string& more = "") const {
    return ImportKeys(sc, file, more);
  }
  Scenario sc;
};

TEST(ImportScreen, TheFormAsksForTheFileTheCsvLayoutTheAccountAndTheGroup) {
  ImportScreenFixture f;
  // The account set here differs from the 3 in config.tw, so the [3 ] on the form can have come
  // from config.tw alone.
  f.sc.s.companion.account = 1;
  f.sc.dir.Write("config.tw", "\"\",3,7,0,0,7,15,0,15\r\n");
  f.sc.Type("6{Enter}");
  EXPECT_FALSE(RunPlot510(f.sc));
  const Scenario& sc = f.sc;
  EXPECT_EQ(sc.Text(5, 29, 23), "IMPORT A BANK STATEMENT");
  EXPECT_EQ(sc.Text(8, 3, 2), "[ ");
  EXPECT_EQ(sc.Text(8, 78, 1), "]");
  EXPECT_EQ(sc.Text(11, 3, 13), "Rules file  [");
  EXPECT_EQ(sc.Text(12, 3, 13), "Columns     [");
  EXPECT_EQ(sc.Text(13, 3, 41), "Date format [            ]  Separator [ ]");
  EXPECT_EQ(sc.Text(14, 3, 23), "Decimal comma (Y/N) [N]");
  // The account starts as config.tw's active account, the group as 0.
  EXPECT_EQ(sc.Text(16, 3, 28), "Checking account (1-10) [3 ]");
  EXPECT_EQ(sc.Text(16, 69, 4), "[0 ]");
  EXPECT_EQ(sc.Text(17, 3, 42), "OFX account, when the file holds several [");
  EXPECT_EQ(sc.s.editor.current_field, 1);
}

TEST(ImportScreen, ShowsWhatItAddsThenSavesOnS) {
  ImportScreenFixture f;
  f.sc.Type(f.Keys("statement.ofx"));
  EXPECT_FALSE(RunPlot510(f.sc));
  const Scenario& sc = f.sc;
  EXPECT_EQ(sc.Text(5, 29, 20), "IMPORT: WHAT IT ADDS");
  EXPECT_EQ(sc.Text(7, 3, 45), "statement.ofx into account 1 (check1.dat)    ");
  // The counts at the top, then the lists.
  EXPECT_EQ(sc.Text(8, 3, 72),
            "7 to add, 0 skipped as already there, 0 refused (1 zero amount skipped),");
  EXPECT_EQ(sc.Text(9, 3, 12), "5 unassigned");
  EXPECT_EQ(sc.Text(10, 3, 72),
            "Balance after the import 931.61 (the statement's ending balance: 931.61)");
  EXPECT_EQ(sc.Text(12, 2, 9), "\x10New (7):");
  EXPECT_EQ(sc.Text(13, 5, 63), "01/03/24  W            4.50  Corner Coffee  group 0  unassigned");
  EXPECT_EQ(sc.Text(15, 5, 40), "01/05/24  C 1042     250.00  Landlord LL");
  EXPECT_EQ(sc.Text(18, 5, 54),
            "01/20/24  W         1234.56  \x90lectricit\x82 de Montr\x82"
            "al H");
  EXPECT_EQ(sc.Text(22, 3, 66),
            "S saves the entries to add, Esc returns to the menu without saving");
  // Nothing is saved before the user says so.
  EXPECT_EQ(sc.Header("check1.dat").next_record, 2);

  f.sc.Type(f.Keys("statement.ofx") + "s");
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_EQ(sc.Text(5, 29, 13), "IMPORT: SAVED");
  EXPECT_TRUE(sc.Shows("7 added, 0 skipped as already there, 0 refused (1 zero amount skipped)"));
  EXPECT_TRUE(sc.Shows("New balance 931.61"));
  EXPECT_EQ(sc.Header("check1.dat").next_record, 9);
  EntryRecord check = sc.Entry("check1.dat", 3);
  EXPECT_EQ(check.type, 'C');
  EXPECT_EQ(check.check_number, 1042);
  EXPECT_EQ(check.amount, 250.00);

  f.sc.Type(f.Keys("statement.ofx") + "{Enter}");
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_TRUE(sc.Shows("Nothing to add. Esc returns to the menu"));
  EXPECT_TRUE(sc.Shows("Already there (7):"));
}

TEST(ImportScreen, EscOnThePreviewSavesNothing) {
  ImportScreenFixture f;
  // Comparing the whole file catches a change to the header or to an entry's place that
  // next_record alone would not show.
  std::vector<std::uint8_t> before = f.sc.Bytes("check1.dat");
  f.sc.Type(f.Keys("statement.ofx") + "{Esc}");
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_EQ(f.sc.Text(6, 29, 18), "GRAPHS & UTILITIES");
  EXPECT_EQ(f.sc.Bytes("check1.dat"), before);
}

// The Tabs skip the rules file, then the columns and the date format are typed. The semicolon
// fills its slot and moves on to the header lines, and after 1 and a Tab the Y moves on to the
// encoding. Two Tabs after latin1 pass over the account, so the 2 is the group. The S after the
// form's Enter saves.
TEST(ImportScreen, ACsvFileReadByTheSlotsOfTheForm) {
  ImportScreenFixture f;
  // Rules file, columns, date format, separator, header lines, decimal
  // comma, encoding, account, group.
  // A slot of one character, once typed, moves on to the next by itself.
  f.sc.Type(f.Keys("european.csv",
                   "{Tab}{Tab}date,payee,amount{Tab}%d.%m.%Y{Tab};1{Tab}Ylatin1{Tab}{Tab}2") +
            "S");
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_TRUE(f.sc.Shows("4 added"));
  EntryRecord bakery = f.sc.Entry("check1.dat", 1);
  // The name is read as Latin-1 but stored in the screen's character set, where \x84 and \x81 are
  // the two umlauts. The literal is split because the c that follows \x84 is a hex digit.
  EXPECT_EQ(bakery.remarks.substr(0, 15),
            "B\x84"
            "ckerei M\x81ller");
  EXPECT_EQ(bakery.amount, 4.50);
  EXPECT_EQ(bakery.group_number, 2);
  EXPECT_EQ(f.sc.Entry("check1.dat", 3).type, 'D');
}

// The columns slot stays empty here; signed.csv is refused without columns or a rules file, so
// groups.rules serves for the layout as well as for the groups.
TEST(ImportScreen, ARulesFileGivesTheGroups) {
  ImportScreenFixture f;
  std::filesystem::copy_file(Fixture("groups.rules"), f.sc.File("groups.rules"));
  f.sc.Type(f.Keys("signed.csv", "{Tab}groups.rules") + "S");
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_TRUE(f.sc.Shows("6 added"));
  EXPECT_EQ(f.sc.Entry("check1.dat", 1).group_number, 1);  // CORNER COFFEE
  EXPECT_EQ(f.sc.Entry("check1.dat", 5).group_number, 2);  // SAFEWAY GROCERY
}

TEST(ImportScreen, RefusedLinesAreShownAndTheGoodOnesSaved) {
  ImportScreenFixture f;
  f.sc.Type(f.Keys("bad.csv", "{Tab}{Tab}date,payee,amount{Tab}{Tab}{Tab}1"));
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_EQ(f.sc.Text(13, 5, 44), "01/03/24  W            1.00  Good one  group");
  EXPECT_EQ(f.sc.Text(14, 3, 12), "Refused (8):");
  EXPECT_EQ(f.sc.Text(15, 5, 63),
            "line 3: date: \"2024-13-01\" is not a date of the form YYYY-MM-DD");
  EXPECT_TRUE(f.sc.Shows("line 6: amount: \"12.3x\" is not a number"));
  EXPECT_FALSE(f.sc.Shows("line 11: a quoted field is not closed"));  // below the list's rows
  f.sc.Type(f.Keys("bad.csv", "{Tab}{Tab}date,payee,amount{Tab}{Tab}{Tab}1") + "{End}");
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_EQ(f.sc.Text(8, 3, 47), "1 to add, 0 skipped as already there, 8 refused");
  EXPECT_EQ(f.sc.Text(21, 2, 40), "\x10  line 11: a quoted field is not closed");
  f.sc.Type(f.Keys("bad.csv", "{Tab}{Tab}date,payee,amount{Tab}{Tab}{Tab}1") + "S");
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_EQ(f.sc.Header("check1.dat").next_record, 3);
}

TEST(ImportScreen, WhatCannotBeImportedIsToldOnTheForm) {
  struct Case {
    std::string file;     // a fixture, or "" for the keys alone
    std::string keys;     // after the file
    int field;            // re-edited with DATA ERROR
    std::string message;  // on row 20, if any
  };
  // The slots are numbered from the file as 1, so eight Tabs lead to the account, 9, and nine to
  // the group, 10. A mistyped account is edited again in its own slot, while a group the account
  // does not have sends the user back to slot 1 with the reason on row 20.
  const std::string nine_tabs = "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}";
  const Case cases[] = {
      {"", "6{Enter}{Enter}", 1, ""},
      {"card.qfx", "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}11", 9, ""},
      {"", "6{Enter}/no/such/statement.csv{Enter}", 1,
       "/no/such/statement.csv: No such file or directory"},
      {"signed.csv", "", 1, "a CSV file needs its columns named, or a rules file"},
      {"card.qfx", nine_tabs + "4", 1, "purchase group 4: account 1 has 3 groups"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + c.keys);
    ImportScreenFixture f;
    f.sc.Type(c.file.empty() ? c.keys : f.Keys(c.file, c.keys));
    EXPECT_FALSE(RunPlot510(f.sc));
    EXPECT_TRUE(f.sc.Shows(kDataError));
    EXPECT_EQ(f.sc.s.editor.current_field, c.field);
    if (!c.message.empty()) {
      EXPECT_EQ(f.sc.Text(20, 3, static_cast<int>(c.message.size())), c.message);
    }
    EXPECT_EQ(f.sc.Header("check1.dat").next_record, 2);
  }
}

TEST(ImportScreen, SeveralOfxAccountsAreListedUntilOneIsNamed) {
  ImportScreenFixture f;
  const std::string keys = f.Keys("several-accounts.ofx");
  f.sc.Type(keys);
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_EQ(f.sc.Text(22, 3, 35), "  1111  checking  Bank account 1111");
  EXPECT_EQ(f.sc.Text(23, 3, 34), "  2222  savings  Bank account 2222");
  // After the first Enter the form is still open with the accounts listed. Ten Tabs lead from slot
  // 1 to slot 11, where 2222 names the account; Enter then shows the preview and S saves.
  f.sc.Type(keys + "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}2222{Enter}S");
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_TRUE(f.sc.Shows("2 added"));
  EXPECT_EQ(f.sc.Entry("check1.dat", 1).remarks.substr(0, 15), "Savings deposit");
}

TEST(ImportScreen, EscOnTheFormReturnsToTheMenu) {
  ImportScreenFixture f;
  f.sc.Type("6{Enter}{Esc}");
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_EQ(f.sc.Text(6, 29, 18), "GRAPHS & UTILITIES");
}

TEST(ImportScreen, AFailedSaveIsRetriedWholeByTheErrorHandler) {
  // The third entry's place is not ready on the first write: the handler
  // waits for a key, with nothing saved, and then runs the whole save again.
  for (const char* after_save : {"", " "}) {
    // An empty string ends the keys at the handler and so shows the state in between; the blank is
    // the key that lets the save run again.
    SCOPED_TRACE(*after_save ? "after the key" : "at the handler");
    // Each pass builds its own Scenario, so the write fails afresh. The header takes the first
    // record length of the file, which puts entry 3 at three record lengths from the start.
    Scenario sc({}, "01-15-1985", std::make_shared<FailingWriteAt>(3 * kEntryRecordLength));
    StartCompanionData(sc.dir.path());
    AddEntries(sc.File("check1.dat"), {}, 1000.00, 1040);
    sc.Type(ImportKeys(sc, "statement.ofx") + "S" + after_save);
    EXPECT_FALSE(RunPlot510(sc));
    if (*after_save) {
      EXPECT_TRUE(sc.Shows("7 added"));
      // The result is 9, as after a save without a failure, so the second attempt does not add the
      // entries before the failed one twice.
      EXPECT_EQ(sc.Header("check1.dat").next_record, 9);
    } else {
      EXPECT_TRUE(sc.Shows("PRESS ANY KEY TO CONTINUE"));
      EXPECT_EQ(sc.Header("check1.dat").next_record, 2);
    }
  }
}

// The review's keys on the marked line: B undoes the payment of a bill, +
// moves a new line of money out to the next group, A adds a possible
// duplicate; S saves what the review then shows.
TEST(ImportScreen, TheUserChangesFatesGroupsAndBillPairingsBeforeSaving) {
  ImportScreenFixture f;
  AddEntries(f.sc.File("check1.dat"), {MakeEntry('W', 1, 1, 85, 4.50, "Corner Coffee", 1)}, 1000.00,
             1040);
  EntryRecord bill = MakeEntry('U', 1, 10, 85, 25, "Phone Co", 1);
  bill.tax_flag = 'M';
  AddEntries(f.sc.File("unpaid.dat"), {bill});
  const std::vector<std::uint8_t> unpaid = f.sc.Bytes("unpaid.dat");
  f.sc.dir.Write("bank.csv",
                 "1985-01-03,Corner Coffee,-4.50\n1985-01-11,PHONE CO,-25.00\n"
                 "1985-01-12,Bookshop,-7.00\n");
  const std::string form = "6{Enter}bank.csv{Tab}{Tab}date,payee,amount{Enter}";

  f.sc.Type(form);
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_EQ(f.sc.Text(8, 3, 49), "2 to add, 0 skipped as already there, 0 refused, ");
  EXPECT_EQ(f.sc.Text(9, 3, 59), "1 possible duplicate not added, 2 unassigned, 1 bill to pay");
  EXPECT_EQ(f.sc.Text(13, 5, 71),
            "01/11/85  W           25.00  PHONE CO  group 0  unassigned  pays bill 1");
  EXPECT_EQ(f.sc.Text(15, 3, 24), "Possible duplicates (1):");
  EXPECT_EQ(f.sc.Text(16, 5, 74),
            "01/03/85  W            4.50  Corner Coffee  group 1  like record 2 01/01/8");
  EXPECT_EQ(f.sc.Text(17, 7, 15), "5 Corner Coffee");  // the rest of a long line below it

  const std::string changes = "{Down}b{Down}++{Down}{Down}a";  // the possible line's first row
  f.sc.Type(form + changes);
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_EQ(f.sc.Text(8, 3, 61), "3 to add, 0 skipped as already there, 0 refused, 1 unassigned");
  EXPECT_EQ(f.sc.Text(13, 5, 58), "01/11/85  W           25.00  PHONE CO  group 0  unassigned");
  EXPECT_EQ(f.sc.Text(14, 5, 46), "01/12/85  W            7.00  Bookshop  group 2");
  EXPECT_EQ(f.sc.Text(17, 7, 22), "5 Corner Coffee  added");

  f.sc.Type(form + changes + "S");
  EXPECT_FALSE(RunPlot510(f.sc));
  EXPECT_TRUE(f.sc.Shows("3 added, 0 skipped as already there, 0 refused, 1 unassigned"));
  EXPECT_EQ(f.sc.Header("check1.dat").next_record, 6);
  EXPECT_EQ(f.sc.Entry("check1.dat", 2).remarks.substr(0, 13), "Corner Coffee");
  EXPECT_EQ(f.sc.Entry("check1.dat", 4).group_number, 2);
  EXPECT_EQ(f.sc.Bytes("unpaid.dat"), unpaid);
}

}  // namespace
}  // namespace tw::test
