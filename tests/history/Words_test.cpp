// The history in words: each kind of record change of each file of the
// data set as a user reads it, the program and kind of a save, and which
// saves touch a checking account.

#include "history/Words.h"

#include <gtest/gtest.h>

#include "records/Records.h"
#include "support/Scenario.h"

namespace tw::test {
namespace {

std::string Of(const EntryBytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The defaults let two calls differ in just the field under test. The result is the encoded
// record, so the words are made from bytes laid out as the program writes them. Group comes before
// check, as in MakeEntry.
std::string Entry(char type, int month, int day, int year, double amount,
                  const std::string& remarks, int group = 1, int check = 0, char tax = 'N',
                  char verified = 'N') {
  EntryRecord e = MakeEntry(type, month, day, year, amount, remarks, group, check);
  e.tax_flag = tax;
  e.verified_flag = verified;
  return Of(EncodeEntry(e));
}

// Pads with blanks to the full record and would cut a longer name. The expected words show "CAR"
// without the blanks, so the code under test has to trim them.
std::string Name(const std::string& name) {
  std::string padded = name;
  padded.resize(kNameRecordLength, ' ');
  return padded;
}

// next_record is the same in each header made here, so two of them differ only in the balance, the
// minimum and the last check number. The last two are stored in 16 bits and must stay within
// 32,767.
std::string Header(double balance, int last_check, int minimum = 0) {
  AccountHeader header;
  header.next_record = 5;
  header.balance = balance;
  header.minimum_balance = static_cast<std::int16_t>(minimum);
  return Of(EncodeHeader(header, static_cast<std::int16_t>(last_check)));
}

// Wraps one record change in a save of one file; the file's name and record length are what tell
// the words how to read the bytes.
HistorySave OneChange(const std::string& file, int record_length, RecordChange change) {
  HistorySave save;
  FileChange changed;
  changed.name = file;
  changed.record_length = record_length;
  changed.records = {std::move(change)};
  save.files = {changed};
  return save;
}

TEST(Words, EachChangeOfARecordReadsAsTheUserKnowsIt) {
  const std::string rent = Entry('C', 1, 5, 27, 800, "RENT", 1, 104);
  const std::string payroll = Entry('D', 1, 5, 27, 1961.54, "PAYROLL");
  std::string payroll_deleted = payroll;
  // A deleted entry stays in its place with its type overwritten by 'Z'. The change to 'Z'
  // therefore reads as deleted and the reverse as restored, while a record missing before or after
  // reads as entered or removed.
  payroll_deleted[entry_field::kType] = 'Z';
  // Record numbers are not the numbers a user sees: record 8 of unpaid.dat is bill 7, record 5 of
  // GROUP1.dat is group 3 and record 3 of INVCAT.DAT is investment account 1. An entry is named by
  // its old contents, so one renamed to LANDLORD is still introduced as RENT.
  const struct {
    const char* file;
    int record_length;
    // In the rows below: the record's number, its bytes before and its bytes after, with nullopt
    // where the record did not exist.
    RecordChange change;
    const char* words;
  } cases[] = {
      {"check1.dat",
       46,
       {2, rent, Entry('C', 1, 5, 27, 850, "RENT", 1, 104)},
       "check 104 RENT: 800.00 \u2192 850.00"},
      {"check1.dat", 46, {3, payroll, payroll_deleted}, "deposit 1/5/27 PAYROLL 1,961.54 deleted"},
      {"check1.dat", 46, {3, payroll_deleted, payroll}, "deposit 1/5/27 PAYROLL 1,961.54 restored"},
      {"check1.dat", 46, {4, std::nullopt, rent}, "check 104 RENT 800.00 entered"},
      {"check1.dat", 46, {4, rent, std::nullopt}, "check 104 RENT 800.00 removed"},
      {"check1.dat",
       46,
       {2, rent, Entry('C', 1, 5, 27, 800, "RENT", 1, 104, 'N', 'Y')},
       "check 104 RENT verified"},
      {"check1.dat",
       46,
       {2, rent, Entry('W', 1, 6, 27, 800, "LANDLORD", 3, 104)},
       "check 104 RENT: type check \u2192 withdrawal, date 1/5/27 \u2192 1/6/27, remarks RENT "
       "\u2192 LANDLORD, group 1 \u2192 3"},
      {"check2.dat",
       46,
       {2, std::nullopt, payroll},
       "deposit 1/5/27 PAYROLL 1,961.54 entered in account 2"},
      {"unpaid.dat",
       46,
       {8, Entry('U', 1, 1, 27, 800, "RENT", 1, 0, 'M'),
        Entry('U', 2, 1, 27, 800, "RENT", 1, 0, 'M')},
       "bill 7 RENT moved 1/1/27 \u2192 2/1/27"},
      {"unpaid.dat",
       46,
       {8, Entry('U', 1, 1, 27, 99, "GYM"), Entry('Z', 1, 1, 99, 99, "GYM")},
       "bill 7 GYM closed"},
      {"INVEST.DAT",
       46,
       {2, std::nullopt, Entry('P', 3, 1, 27, 1000, "BOND", 2)},
       "investment purchase 3/1/27 BOND 1,000.00 entered"},
      {"check1.dat",
       46,
       {1, Header(1000, 103), Header(200, 104, 100)},
       "balance 1,000.00 \u2192 200.00"},
      {"GROUP1.dat",
       20,
       {5, Name("DINING"), Name("RESTAURANTS")},
       "group 3 name: DINING \u2192 RESTAURANTS"},
      {"GROUP1.dat", 20, {6, std::nullopt, Name("CAR")}, "group 4 name CAR added"},
      {"GROUP1.dat", 20, {5, Name("DINING"), Name("DELETED")}, "group 3 name DINING deleted"},
      {"GROUP1.dat", 20, {2, Name("Jo"), Name("Jane Doe")}, "owner's name: Jo \u2192 Jane Doe"},
      {"INVCAT.DAT",
       20,
       {3, Name("Savings"), Name("Savings, joint")},
       "investment account 1 name: Savings \u2192 Savings, joint"},
      {"BUDGET.DAT",
       16,
       {2, std::string(16, 'a'), std::string(16, 'b')},
       "BUDGET.DAT record 2 changed"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines =
        ChangeLines(OneChange(c.file, c.record_length, c.change));
    // Stops before front() is called on an empty list, which is undefined. Only the first line is
    // compared here; the header row gives three, checked in full after the loop.
    ASSERT_FALSE(lines.empty()) << c.words;
    EXPECT_EQ(lines.front(), c.words);
  }
  // A header tells each of its values that changed; the names file's
  // count of names tells nothing of its own.
  EXPECT_EQ(
      ChangeLines(OneChange("check1.dat", 46, {1, Header(1000, 103), Header(200, 104, 100)})),
      (std::vector<std::string>{"balance 1,000.00 \u2192 200.00", "minimum balance 0 \u2192 100",
                                "last check number 103 \u2192 104"}));
  EXPECT_TRUE(ChangeLines(OneChange("GROUP1.dat", 20, {1, Name("a"), Name("b")})).empty());
}

TEST(Words, AccountNamesTheProgramAndTheKindOfASave) {
  HistorySave names;
  names.program = "account names";
  FileChange text;
  text.name = "account.tw";
  text.text_before = "Joint\r\nSavings\r\n";
  text.text_after = "Joint\r\nHoliday\r\n";
  names.files = {text};
  EXPECT_EQ(ChangeLines(names), std::vector<std::string>{"account 2 name: Savings \u2192 Holiday"});
  // Account 7 counts as touched although only the second line of the text differs.
  EXPECT_TRUE(TouchesAccount(names, 7));

  // A whole replacement holds no record changes, so its words come from replaced and backup alone.
  HistorySave sort;
  sort.program = "sort";
  sort.kind = SaveKindCode::kReplaced;
  sort.replaced = "check1.dat";
  sort.backup = "2027-01-15T08-00-00.000-sort";
  EXPECT_EQ(ProgramText(sort), "sort of check1.dat");
  EXPECT_EQ(ChangeLines(sort),
            std::vector<std::string>{"check1.dat replaced whole, after the backup "
                                     "2027-01-15T08-00-00.000-sort"});
  // An undo and a redo have the same kind and the same list of ids; the program's name alone
  // decides the wording.
  HistorySave undo;
  undo.program = "undo";
  undo.kind = SaveKindCode::kUndo;
  undo.undoes = {12, 11};
  EXPECT_EQ(ProgramText(undo), "undo of 12, 11");
  undo.program = "redo";
  EXPECT_EQ(ProgramText(undo), "redo, taking back 12, 11");
}

// The account comes from the file's name where there is one file per account: GROUP10.dat must
// give 10, not 1. unpaid.dat is shared by the accounts, so there it comes from the group field of
// the bill, 3 in the last row.
TEST(Words, ASaveTouchesAnAccountByItsFilesAndItsBills) {
  const struct {
    const char* file;
    int record_length;
    RecordChange change;
    int account;
  } cases[] = {
      {"check2.dat", 46, {2, std::nullopt, Entry('D', 1, 1, 27, 5, "X")}, 2},
      {"GROUP10.dat", 20, {3, std::nullopt, Name("Food")}, 10},
      {"unpaid.dat", 46, {2, std::nullopt, Entry('U', 1, 1, 27, 5, "Gas", 3)}, 3},
  };
  for (const auto& c : cases) {
    const HistorySave save = OneChange(c.file, c.record_length, c.change);
    // Trying all ten accounts also catches a save that touches one account too many.
    for (int account = 1; account <= 10; ++account)
      EXPECT_EQ(TouchesAccount(save, account), account == c.account) << c.file << " " << account;
  }
}

}  // namespace
}  // namespace tw::test
