/*
 * Runs bank statement imports against data files in a scenario's own directory and compares what
 * ends up in the check file. A statement is read, PlanImport sorts its entries into those to add
 * and those already there, and ApplyImport saves the plan, after which the tests read entries and
 * header back. Planning and saving are separate steps, so a test can inspect a plan, or change the
 * file, between the two. Expected numbers rest on the fixture's start state: entries count from 1,
 * and next_record is 2 while the account is empty, so it ends at 2 plus the entries saved.
 */
#include "import/ImportPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/Fixtures.h"
#include "import/ImportReport.h"
#include "import/StatementFile.h"
#include "support/FailingWriteAt.h"
#include "support/Scenario.h"
#include "text/ErrorCode.h"

namespace tw::test {
namespace {

// Account 1 of a fresh data set with three purchase groups, a balance of
// 1000.00 and the last check number 1040.
struct ImportFixture {
  // A test passes its own calls to make a write fail; the others leave the pointer null.
  explicit ImportFixture(std::shared_ptr<SystemCalls> calls = nullptr)
      : sc({}, "01-15-1985", calls) {
    // The data files have to be started before names and entries can be added to them.
    StartDataFiles(sc.dir.path());
    AddNames(sc.File("GROUP1.dat"), {"Food", "Groceries", "Rent"});
    AddEntries(sc.File("check1.dat"), existing, 1000.00, 1040);
  }

  // Only plans; nothing is saved until the test hands the result to ApplyImport. Group 0 stands
  // for no default group, so withdrawals and checks then keep group 0.
  ImportPlan Plan(const std::string& file, const StatementChoices& choices = {}, int group = 0) {
    return PlanImport(sc.s.files, ReadStatement(Fixture(file), choices), group);
  }

  // Empty when the constructor hands it to AddEntries, so that call sets just the balance and last
  // check number, and the first imported entry is number 1. It is declared before sc to match the
  // order of use.
  std::vector<EntryRecord> existing;
  Scenario sc;
};

// Builds an expected record through MakeEntry and then sets the tax flag. In the tables below,
// withdrawals (W) and checks (C) carry 'N', deposits (D) and interest (I) a blank.
EntryRecord Expect(char type, int month, int day, int year, double amount, std::string payee,
                   int group, int check, char tax) {
  EntryRecord entry = MakeEntry(type, month, day, year, amount, std::move(payee), group, check);
  entry.tax_flag = tax;
  return entry;
}

// Uses EXPECT rather than ASSERT, so one run reports every field that differs. The verified flag
// is compared with 'N' and not with the expected entry: an imported entry starts out unverified.
void ExpectSame(const EntryRecord& actual, const EntryRecord& expected, int number) {
  SCOPED_TRACE("entry " + std::to_string(number));
  EXPECT_EQ(actual.type, expected.type);
  EXPECT_EQ(actual.month, expected.month);
  EXPECT_EQ(actual.day, expected.day);
  EXPECT_EQ(actual.year, expected.year);
  EXPECT_EQ(actual.tax_flag, expected.tax_flag);
  EXPECT_EQ(actual.verified_flag, 'N');
  EXPECT_EQ(actual.check_number, expected.check_number);
  EXPECT_EQ(actual.group_number, expected.group_number);
  EXPECT_EQ(actual.amount, expected.amount);
  EXPECT_EQ(actual.remarks, expected.remarks);
}

// Compares consecutive entries, expected[0] being entry number first. It does not notice extra
// entries after the last expected one; callers check next_record for that.
void ExpectEntries(const Scenario& sc, int first, const std::vector<EntryRecord>& expected) {
  for (std::size_t i = 0; i < expected.size(); ++i)
    ExpectSame(sc.Entry("check1.dat", first + static_cast<int>(i)), expected[i],
               first + static_cast<int>(i));
}

TEST(Import, AnOfxStatementBecomesEntriesRecordByRecord) {
  ImportFixture f;
  ImportPlan plan = f.Plan("statement.ofx", {}, 1);
  EXPECT_EQ(plan.added.size(), 7u);
  EXPECT_TRUE(plan.already_there.empty());
  ApplyImport(f.sc.s.files, plan);

  // The two equal coffees are both kept, since a statement may hold the same purchase twice. The
  // default group 1 goes to withdrawals and checks, while deposits and interest get 0. Entries
  // other than checks store the last check number from before the import, 1040, even those after
  // check 1042. The accented payee is split into pieces because a hex escape takes in all hex
  // digits that follow: "\x82al" would swallow the a.
  ExpectEntries(f.sc, 1,
                {
                    Expect('W', 1, 3, 24, 4.50, "Corner Coffee", 1, 1040, 'N'),
                    Expect('W', 1, 3, 24, 4.50, "Corner Coffee", 1, 1040, 'N'),
                    Expect('C', 1, 5, 24, 250.00, "Landlord LLC", 1, 1042, 'N'),
                    Expect('D', 1, 10, 24, 1500.00, "ACME PAYROLL", 0, 1040, ' '),
                    Expect('W', 1, 12, 24, 75.25, "#12345 Big Number Check", 1, 1040, 'N'),
                    Expect('W', 1, 20, 24, 1234.56,
                           "\x90lectricit\x82 de Montr\x82"
                           "al Hy",
                           1, 1040, 'N'),
                    Expect('I', 1, 31, 24, 0.42, "Interest", 0, 1040, ' '),
                });
  // Header also hands back the last check number through the pointer.
  std::int16_t last_check = 0;
  AccountHeader header = f.sc.Header("check1.dat", &last_check);
  EXPECT_EQ(header.next_record, 9);
  // 1000.00 - 4.50 - 4.50 - 250.00 + 1500.00 - 75.25 - 1234.56 + 0.42 = 931.61. The sum is made in
  // floating point, hence the tolerance here, while the stored balance must equal the planned one
  // exactly. The statement's own ending balance is held in cents, 93161.
  EXPECT_NEAR(header.balance, 931.61, 1e-9);
  EXPECT_EQ(header.balance, plan.balance_after);
  EXPECT_EQ(last_check, 1042);
  EXPECT_EQ(plan.statement.ending_balance, 93161);
}

TEST(Import, OfxStatementsOfBanksAndCardsBecomeEntriesRecordByRecord) {
  struct Case {
    const char* file;
    const char* account;
    std::vector<EntryRecord> entries;
  };
  const Case cases[] = {
      {"joint.ofx",
       "7001234:CHECKING",
       {
           Expect('W', 2, 2, 24, 61.20, "PG&E WEB ONLINE", 0, 1040, 'N'),
           Expect('W', 2, 5, 24, 89.99, "AT&T*BILL PAYMENT", 0, 1040, 'N'),
           Expect('W', 2, 9, 24, 42.17, "K&L WINES & SPIRITS", 0, 1040, 'N'),
           Expect('C', 2, 12, 24, 300.00, "Check 415", 0, 415, 'N'),
           Expect('W', 2, 14, 24, 15.00, "PAYPAL *STREAMCO", 0, 1040, 'N'),
           Expect('D', 2, 15, 24, 2150.00, "ACME CORP PAYROLL", 0, 1040, ' '),
           Expect('I', 2, 29, 24, 0.87, "INTEREST PAID", 0, 1040, ' '),
       }},
      {"card.ofx",
       "",
       {
           Expect('W', 2, 4, 24, 23.40, "Caf\x82 \"Le Bon\" & Fils", 0, 1040, 'N'),
           Expect('W', 2, 10, 24, 110.00, "B&H PHOTO - NYC", 0, 1040, 'N'),
           Expect('D', 2, 20, 24, 250.00, "PAYMENT - THANK YOU", 0, 1040, ' '),
           Expect('W', 2, 29, 24, 3.17, "INTEREST CHARGE ON PURCHA", 0, 1040, 'N'),
       }},
  };
  // A new fixture for each case keeps entry numbers starting at 1 and the last check number at
  // 1040, whatever the case before it saved.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ImportFixture f;
    StatementChoices choices;
    choices.ofx_account = c.account;
    ImportPlan plan = f.Plan(c.file, choices);
    // A line that could not be read would shift all later entries, so the test stops here instead
    // of reporting a mismatch for each of them.
    ASSERT_TRUE(plan.statement.bad.empty());
    ApplyImport(f.sc.s.files, plan);
    ExpectEntries(f.sc, 1, c.entries);
    std::int16_t last_check = 0;
    EXPECT_EQ(f.sc.Header("check1.dat", &last_check).next_record,
              2 + static_cast<int>(c.entries.size()));
    // Check 415 in joint.ofx is stored with its own number, but being below 1040 it leaves the
    // last check number alone.
    EXPECT_EQ(last_check, 1040);
  }
}

TEST(Import, CsvLayoutsBanksUse) {
  struct Case {
    const char* file;
    StatementChoices choices;
    std::vector<EntryRecord> entries;
  };
  // Three ways to give an amount: one signed column, separate debit and credit columns, and one
  // signed column with a decimal comma. In the last the fields are parted by semicolons, since the
  // comma is taken.
  StatementChoices signed_amounts;
  signed_amounts.csv.columns = "date,payee,amount,check";
  signed_amounts.csv.date_format = "%m/%d/%Y";
  signed_amounts.csv.skip = 1;
  StatementChoices debit_credit;
  debit_credit.csv.columns = "date,payee,debit,credit,balance";
  debit_credit.csv.skip = 1;
  StatementChoices european;
  european.csv.columns = "date,payee,amount";
  european.csv.date_format = "%d.%m.%Y";
  european.csv.delimiter = ";";
  european.csv.skip = 1;
  european.csv.decimal_comma = true;
  european.csv.encoding = "latin1";
  // Payees are stored in a one-byte DOS code page, so the latin1 text of european.csv must be
  // converted: the u umlaut of Müller becomes \x81. Interest in debit-credit.csv stays a deposit
  // (D); in the rules test further down, where a rule names Income:Interest, it becomes I.
  const Case cases[] = {
      {"signed.csv",
       signed_amounts,
       {
           Expect('W', 1, 3, 24, 4.50, "CORNER COFFEE", 0, 1040, 'N'),
           Expect('C', 1, 5, 24, 250.00, "LANDLORD, LLC", 0, 1042, 'N'),
           Expect('D', 1, 10, 24, 1500.00, "ACME PAYROLL", 0, 1040, ' '),
           Expect('W', 1, 12, 24, 100.00, "TRANSFER TO SAVINGS", 0, 1040, 'N'),
           Expect('W', 1, 15, 24, 82.17, "SAFEWAY GROCERY #123", 0, 1040, 'N'),
           Expect('W', 1, 16, 24, 12.00, "Corner Coffee Beans", 0, 1040, 'N'),
       }},
      // Newest first in the file, in date order in the check file.
      {"debit-credit.csv",
       debit_credit,
       {
           Expect('W', 1, 3, 24, 4.50, "Coffee", 0, 1040, 'N'),
           Expect('D', 1, 10, 24, 1500.00, "Payroll", 0, 1040, ' '),
           Expect('W', 1, 20, 24, 120.00, "Electric Co", 0, 1040, 'N'),
           Expect('D', 1, 31, 24, 0.42, "Interest", 0, 1040, ' '),
       }},
      {"european.csv",
       european,
       {
           Expect('W', 1, 3, 24, 4.50,
                  "B\x84"
                  "ckerei M\x81ller",
                  0, 1040, 'N'),
           Expect('W', 1, 5, 24, 1250.00,
                  "Miete Stra\xE1"
                  "e 5",
                  0, 1040, 'N'),
           Expect('D', 1, 10, 24, 2500.00,
                  "Gehalt Firma Gr\x94\xE1"
                  "e",
                  0, 1040, ' '),
           Expect('W', 1, 15, 24, 12.30, "Caf\x82 Z\x81rich", 0, 1040, 'N'),
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ImportFixture f;
    ImportPlan plan = f.Plan(c.file, c.choices);
    ASSERT_TRUE(plan.statement.bad.empty());
    ApplyImport(f.sc.s.files, plan);
    ExpectEntries(f.sc, 1, c.entries);
    EXPECT_EQ(f.sc.Header("check1.dat").next_record, 2 + static_cast<int>(c.entries.size()));
  }
}

// The group from a matching rule wins over the default group 3, which fills in where no rule gave
// one. The deposit stays at 0 in spite of the default.
TEST(Import, ARulesFileSetsGroupsAndGroupNGivesTheRest) {
  ImportFixture f;
  StatementChoices choices;
  choices.csv.rules_file = Fixture("groups.rules");
  ApplyImport(f.sc.s.files, f.Plan("signed.csv", choices, 3));
  ExpectEntries(f.sc, 1,
                {
                    Expect('W', 1, 3, 24, 4.50, "CORNER COFFEE", 1, 1040, 'N'),
                    Expect('C', 1, 5, 24, 250.00, "LANDLORD, LLC", 3, 1042, 'N'),
                    Expect('D', 1, 10, 24, 1500.00, "ACME PAYROLL", 0, 1040, ' '),
                    Expect('W', 1, 12, 24, 100.00, "TRANSFER TO SAVINGS", 3, 1040, 'N'),
                    Expect('W', 1, 15, 24, 82.17, "SAFEWAY GROCERY #123", 2, 1040, 'N'),
                    Expect('W', 1, 16, 24, 12.00, "Corner Coffee Beans", 3, 1040, 'N'),
                });
}

TEST(Import, TheAccountsOfARulesFileNameTheGroups) {
  ImportFixture f;
  // Groups 1 Food, 2 Groceries, 3 Rent, 4 Food, 5 Investment Fees: the
  // export names them Food 1, Groceries, Rent, Food 4, Investment Fees 5.
  AddNames(f.sc.File("GROUP1.dat"), {"Food", "Investment Fees"});
  // Each rule tries one way of naming a group: with its number, in another case, without the
  // Expenses prefix, by an ambiguous name, or by an account that is no expense. The "fixed" rule
  // gives both an account and a group, and the explicit group 3 wins over Groceries, which is 2.
  f.sc.dir.Write("s.rules",
                 "fields date, description, amount\n"
                 "if coffee\n  account2 Expenses:Food 4\n"
                 "if grocer\n  account2 expenses:groceries\n"
                 "if landlord\n  account2 Rent\n"
                 "if bakery\n  account2 Expenses:Food\n"
                 "if broker\n  account2 Expenses:Investment Fees 5\n"
                 "if savings\n  account2 Assets:Savings\n"
                 "if misc\n  account2 Expenses:Unassigned\n"
                 "if fixed\n  account2 expenses:groceries\n  group 3\n"
                 "if interest\n  account2 Income:Interest\n");
  f.sc.dir.Write("s.csv",
                 "2024-01-03,Coffee,-4.50\n2024-01-04,Grocer,-60.00\n2024-01-05,Landlord,-900\n"
                 "2024-01-06,Bakery,-3.00\n2024-01-07,Broker fee,-9.95\n"
                 "2024-01-08,To savings,-100\n2024-01-09,Misc,-1\n2024-01-10,Fixed,-2\n"
                 "2024-01-31,Interest,0.42\n");
  StatementChoices choices;
  choices.csv.rules_file = (f.sc.dir / "s.rules").string();
  // Calls PlanImport directly because Plan looks its file up among the fixtures, while s.csv lies
  // in the scenario's directory.
  ImportPlan plan =
      PlanImport(f.sc.s.files, ReadStatement((f.sc.dir / "s.csv").string(), choices), 1);
  ApplyImport(f.sc.s.files, plan);
  ExpectEntries(f.sc, 1,
                {
                    Expect('W', 1, 3, 24, 4.50, "Coffee", 4, 1040, 'N'),
                    Expect('W', 1, 4, 24, 60.00, "Grocer", 2, 1040, 'N'),
                    Expect('W', 1, 5, 24, 900.00, "Landlord", 3, 1040, 'N'),
                    // Two groups are named Food: the default group, and a note.
                    Expect('W', 1, 6, 24, 3.00, "Bakery", 1, 1040, 'N'),
                    Expect('W', 1, 7, 24, 9.95, "Broker fee", 5, 1040, 'N'),
                    Expect('W', 1, 8, 24, 100.00, "To savings", 1, 1040, 'N'),
                    Expect('W', 1, 9, 24, 1.00, "Misc", 1, 1040, 'N'),
                    Expect('W', 1, 10, 24, 2.00, "Fixed", 3, 1040, 'N'),
                    Expect('I', 1, 31, 24, 0.42, "Interest", 0, 1040, ' '),
                });
  // Runs parallel to plan.added: a text at index i is the account that led entry i to no group,
  // and that entry took the default. Misc has an empty text although it also got group 1, because
  // Expenses:Unassigned asks for no group and needs no note.
  EXPECT_EQ(plan.ungrouped, (std::vector<std::string>{"", "", "", "Expenses:Food", "",
                                                      "Assets:Savings", "", "", ""}));
  EXPECT_EQ(
      UngroupedLines(plan),
      (std::vector<std::string>{"Assets:Savings names no purchase group: 1 entry in group 1",
                                "Expenses:Food names no purchase group: 1 entry in group 1"}));
  // The index counts from 0, so 3 is Bakery, the fourth entry.
  EXPECT_EQ(AddedLine(plan, 3),
            "01/06/24  W            3.00  Bakery  group 1 (Expenses:Food names no group)");
}

TEST(Import, AGroupTheAccountDoesNotHaveIsRefused) {
  ImportFixture f;
  // A try block instead of EXPECT_THROW, so that the message can be checked too. The refusal comes
  // while planning, before anything could be saved.
  try {
    f.Plan("statement.ofx", {}, 4);
    ADD_FAILURE() << "group 4 was taken";
  } catch (const ImportError& e) {
    EXPECT_STREQ(e.what(), "purchase group 4: account 1 has 3 groups");
  }
  EXPECT_EQ(f.sc.Header("check1.dat").next_record, 2);
}

TEST(Import, TheSecondImportAddsNothing) {
  ImportFixture f;
  ApplyImport(f.sc.s.files, f.Plan("statement.ofx"));
  std::vector<std::uint8_t> after_first = f.sc.Bytes("check1.dat");
  // All seven entries find their partner, the two equal coffees one each. Applying the empty plan
  // must leave the file the same byte for byte.
  ImportPlan again = f.Plan("statement.ofx");
  EXPECT_TRUE(again.added.empty());
  EXPECT_EQ(again.already_there.size(), 7u);
  ApplyImport(f.sc.s.files, again);
  EXPECT_EQ(f.sc.Bytes("check1.dat"), after_first);
}

TEST(Import, EntriesTypedInAreSkippedOneToOne) {
  ImportFixture f;
  // One of the two coffees and check 1042 were typed in by hand; a deleted
  // entry of the other coffee counts for nothing.
  f.existing = {};
  // The balance leaves out the deleted Z entry: 1000.00 - 4.50 - 250.00 = 745.50. Payees and
  // groups differ from the statement's on purpose, as "rent" must still match the check to
  // Landlord LLC.
  AddEntries(
      f.sc.File("check1.dat"),
      {MakeEntry('W', 1, 3, 24, 4.50, "coffee", 1), MakeEntry('Z', 1, 3, 24, 4.50, "coffee", 1),
       MakeEntry('C', 1, 5, 24, 250.00, "rent", 3, 1042)},
      745.50, 1042);
  ImportPlan plan = f.Plan("statement.ofx");
  EXPECT_EQ(plan.added.size(), 5u);
  ASSERT_EQ(plan.already_there.size(), 2u);
  EXPECT_EQ(plan.already_there[0].type, 'W');
  EXPECT_EQ(plan.already_there[1].check_number, 1042);
  ApplyImport(f.sc.s.files, plan);
  // Three records were there, so the second coffee becomes entry 4 and the payroll deposit entry
  // 5. With five added, next_record is 2 + 3 + 5 = 10.
  EXPECT_EQ(f.sc.Entry("check1.dat", 4).remarks.substr(0, 13), "Corner Coffee");
  EXPECT_EQ(f.sc.Entry("check1.dat", 5).type, 'D');
  EXPECT_EQ(f.sc.Header("check1.dat").next_record, 10);
}

TEST(Import, TheLastCheckNumberNeverGoesDown) {
  ImportFixture f;
  // Raises the last check number to 2000, above the statement's check 1042.
  AddEntries(f.sc.File("check1.dat"), {}, 1000.00, 2000);
  ApplyImport(f.sc.s.files, f.Plan("statement.ofx"));
  std::int16_t last_check = 0;
  f.sc.Header("check1.dat", &last_check);
  EXPECT_EQ(last_check, 2000);
  // Withdrawals and deposits store it, as the entry form does.
  EXPECT_EQ(f.sc.Entry("check1.dat", 1).check_number, 2000);
}

TEST(Import, AStatementWithBadLinesMayBeSavedOnlyWithSkipBad) {
  ImportFixture f;
  StatementChoices choices;
  choices.csv.columns = "date,payee,amount";
  choices.csv.skip = 1;
  ImportPlan plan = f.Plan("bad.csv", choices);
  EXPECT_EQ(plan.statement.bad.size(), 8u);
  // The second argument is the skip-bad choice. ApplyImport does not ask for it and saves the good
  // entry of this plan, so a caller has to consult MayApply first.
  EXPECT_FALSE(MayApply(plan, false));
  EXPECT_TRUE(MayApply(plan, true));
  ApplyImport(f.sc.s.files, plan);
  EXPECT_EQ(f.sc.Header("check1.dat").next_record, 3);
  EXPECT_EQ(f.sc.Entry("check1.dat", 1).remarks.substr(0, 8), "Good one");
}

TEST(Import, AFailedWriteSavesNothing) {
  // A write fails: at the third entry's place, or at the start of a file (the
  // rollback file's first record, or the header).
  for (off_t offset : {static_cast<off_t>(3 * kEntryRecordLength), static_cast<off_t>(0)}) {
    // Entry n starts at n record lengths and the header at 0, so the first offset lets two entries
    // be written before the failure and checks that they are undone.
    SCOPED_TRACE("write at " + std::to_string(offset));
    ImportFixture f(std::make_shared<FailingWriteAt>(offset));
    std::vector<std::uint8_t> before = f.sc.Bytes("check1.dat");
    ImportPlan plan = f.Plan("statement.ofx");
    EXPECT_THROW(ApplyImport(f.sc.s.files, plan), DeviceError);
    EXPECT_EQ(f.sc.Bytes("check1.dat"), before);
    // The header held in memory must go back as well; otherwise the next import would start from a
    // wrong record number.
    EXPECT_EQ(f.sc.s.files.header.next_record, 2);
    // The import runs again once the disk works.
    ApplyImport(f.sc.s.files, f.Plan("statement.ofx"));
    EXPECT_EQ(f.sc.Header("check1.dat").next_record, 9);
  }
}

TEST(Import, APlanIsNotSavedOverAFileThatChanged) {
  ImportFixture f;
  ImportPlan plan = f.Plan("statement.ofx");
  AddEntries(f.sc.File("check1.dat"), {MakeEntry('D', 1, 1, 24, 5, "typed meanwhile")}, 1005);
  // Closes the files so that ApplyImport meets the check file as it now is on disk. The final
  // next_record of 3 counts just the entry typed in between.
  f.sc.s.files.CloseAll();
  EXPECT_THROW(ApplyImport(f.sc.s.files, plan), ImportError);
  EXPECT_EQ(f.sc.Header("check1.dat").next_record, 3);
}

TEST(Import, AnAccountWithoutSetUpFilesIsRefusedAndNoFileIsMade) {
  // A bare Scenario instead of ImportFixture, whose constructor would start the data files.
  Scenario sc;
  sc.s.files.SetAccountFiles(1);
  Statement statement = ReadStatement(Fixture("statement.ofx"), {});
  try {
    PlanImport(sc.s.files, statement, 0);
    ADD_FAILURE();
  } catch (const ImportError& e) {
    EXPECT_STREQ(e.what(), "account 1 has no check1.dat or GROUP1.dat: start new data files first");
  }
  EXPECT_TRUE(sc.dir.Names().empty());
  // Files that exist but are empty pass the first check and must be refused by the second, with a
  // message of its own.
  sc.dir.Write("check1.dat", "");
  sc.dir.Write("GROUP1.dat", "");
  try {
    PlanImport(sc.s.files, statement, 0);
    ADD_FAILURE();
  } catch (const ImportError& e) {
    EXPECT_STREQ(e.what(), "check1.dat is no check file: start new data files first");
  }
}

}  // namespace
}  // namespace tw::test
