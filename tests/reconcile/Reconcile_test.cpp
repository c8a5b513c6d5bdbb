// The reconcile of an account against a statement: what it lists and counts
// as of the statement's date, the opening balance, the marks the last import
// and a draft give, and the one save that finishes it.

#include "reconcile/Reconcile.h"

#include <gtest/gtest.h>

#include "reconcile/ImportRecord.h"
#include "reconcile/ReconcileFixture.h"
#include "records/DataSet.h"
#include "support/FailingWriteAt.h"
#include "text/ErrorCode.h"

namespace tw::test {
namespace {

std::vector<std::string> Payees(const std::vector<ListedEntry>& entries) {
  std::vector<std::string> payees;
  for (const ListedEntry& e : entries)
    payees.push_back(e.entry.remarks.substr(0, e.entry.remarks.find("  ")));
  return payees;
}

// A month of entries: an opening deposit verified by balancing, a cash
// purchase and a deleted entry verified too (neither counts), and entries
// not verified on both sides of 03/31/24, typed out of date order.
struct MonthData : ReconcileData {
  MonthData() {
    Add({Verified(MakeEntry('D', 2, 28, 24, 2000, "Opening deposit")),
         Verified(MakeEntry('P', 3, 2, 24, 15, "Cash lunch")),
         Verified(MakeEntry('Z', 3, 3, 24, 99, "Deleted")),
         Verified(MakeEntry('W', 4, 2, 24, 40, "Verified after")),
         MakeEntry('C', 3, 20, 24, 10, "Outstanding", 1, 302),
         MakeEntry('C', 3, 1, 24, 800, "Rent", 2, 301),
         MakeEntry('W', 4, 2, 24, 40, "Cash machine"), MakeEntry('D', 3, 15, 24, 1250, "Payroll"),
         MakeEntry('P', 3, 16, 24, 7, "Cash purchase")});
  }
};

TEST(Reconcile, ListsTheUnverifiedEntriesOnOrBeforeTheDateInDateOrder) {
  MonthData d;
  Reconcile r = d.Open(Day(3, 31, 24), CentsOf(2440));
  EXPECT_EQ(Payees(r.listed), (std::vector<std::string>{"Rent", "Payroll", "Outstanding"}));
  EXPECT_EQ(r.listed[0].record, 7);
  EXPECT_EQ(r.listed[0].cents, -80000);
  EXPECT_EQ(r.listed[1].cents, 125000);
  EXPECT_EQ(Payees(r.later), (std::vector<std::string>{"Cash machine"}));
  EXPECT_EQ(r.Difference(), CentsOf(2440) - CentsOf(2000));
}

// The opening balance of a first statement, as of its date: the cases
// that trouble other tools among them.
TEST(Reconcile, TheOpeningBalanceOfAFirstStatementCountsOnlyWhatWasVerifiedByItsDate) {
  const struct {
    const char* name;
    StoredDay date;
    std::optional<std::int64_t> typed;
    std::int64_t opening;
    OpeningFrom from;
  } cases[] = {
      // The verified withdrawal of 04/02 never counts toward a statement of March.
      {"verified entries dated after the statement are left out", Day(3, 31, 24), std::nullopt,
       200000, OpeningFrom::kVerifiedEntries},
      {"a statement of a past date", Day(2, 27, 24), std::nullopt, 0,
       OpeningFrom::kVerifiedEntries},
      {"a later statement counts the later verified entry", Day(4, 30, 24), std::nullopt, 196000,
       OpeningFrom::kVerifiedEntries},
      {"the user's correction", Day(3, 31, 24), 150000, 150000, OpeningFrom::kTyped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MonthData d;
    Reconcile r = d.Open(c.date, 0, c.typed);
    EXPECT_EQ(r.opening, c.opening);
    EXPECT_EQ(r.opening_from, c.from);
  }
}

TEST(Reconcile, FinishingMarksVerifiedStoresTheDateAndKeepsTheStatementInOneSave) {
  MonthData d;
  d.Reconciled(Day(3, 31, 24), CentsOf(2450), {"Rent", "Payroll"});
  EXPECT_EQ(d.sc.Entry("check1.dat", 6).verified_flag, 'Y');  // Rent
  EXPECT_EQ(d.sc.Entry("check1.dat", 8).verified_flag, 'Y');  // Payroll
  EXPECT_EQ(d.sc.Entry("check1.dat", 5).verified_flag, 'N');  // the outstanding check
  std::int16_t last_check = 0;
  EXPECT_EQ(d.sc.Header("check1.dat", &last_check).date_last_balanced, "04-03-24");
  EXPECT_EQ(last_check, 400);  // the header's last check number stays
  const KeptStatements kept = ReadKeptStatements(d.sc.s.files);
  ASSERT_EQ(kept.StatementsOf(1).size(), 1u);
  const StatementBlock& s = *kept.LastStatement(1);
  EXPECT_EQ(s.date, Day(3, 31, 24));
  EXPECT_EQ(CentsOf(s.opening), 200000);
  EXPECT_EQ(CentsOf(s.ending), 245000);
  EXPECT_EQ(CentsOf(s.difference), 0);
  EXPECT_EQ(s.reconciled, Day(4, 3, 2024));
  ASSERT_EQ(s.entries.size(), 2u);
  EXPECT_EQ(s.entries[0].check_number, 301);
  EXPECT_EQ(s.entries[1].type, 'D');

  // The next statement opens where this one closed, and lists the
  // outstanding check again.
  Reconcile next = d.Open(Day(4, 30, 24), CentsOf(2400));
  EXPECT_EQ(next.opening, 245000);
  EXPECT_EQ(next.opening_from, OpeningFrom::kLastStatement);
  EXPECT_EQ(Payees(next.listed), (std::vector<std::string>{"Outstanding", "Cash machine"}));
}

TEST(Reconcile, FinishingWithADifferenceKeepsTheDifference) {
  MonthData d;
  d.Reconciled(Day(3, 31, 24), CentsOf(2455.5), {"Rent", "Payroll"});
  EXPECT_EQ(CentsOf(ReadKeptStatements(d.sc.s.files).LastStatement(1)->difference), 550);
}

TEST(Reconcile, ACheckFileChangedSinceItWasReadIsNotWrittenTo) {
  MonthData d;
  Reconcile r = d.Open(Day(3, 31, 24), CentsOf(2450));
  r.listed[0].marked = true;
  d.Add({MakeEntry('W', 3, 30, 24, 5, "Typed meanwhile")});
  const auto before = d.sc.Bytes("check1.dat");
  EXPECT_THROW(FinishReconcile(d.sc.s.files, r, ReconcileData::kToday), ReconcileError);
  EXPECT_EQ(d.sc.Bytes("check1.dat"), before);
  EXPECT_FALSE(std::filesystem::exists(d.sc.File(kStatementsFile)));
}

TEST(Reconcile, AnAmountStoredToMoreBitsThanADoubleHoldsIsNoChangeOfTheFile) {
  ReconcileData d;
  d.Add({MakeEntry('D', 3, 15, 24, 1250, "Payroll")});
  EntryBytes bytes = EncodeEntry(d.sc.Entry("check1.dat", 1));
  bytes[entry_field::kAmount] |= 1;  // the lowest of MBF's 56 bits of mantissa
  WriteRecord(d.sc.File("check1.dat"), 2, {bytes.begin(), bytes.end()});
  d.sc.s.files.CloseAll();
  Reconcile r = d.Open(Day(3, 31, 24), CentsOf(1250));
  r.listed[0].marked = true;
  FinishReconcile(d.sc.s.files, r, ReconcileData::kToday);
  EXPECT_EQ(d.sc.Entry("check1.dat", 1).verified_flag, 'Y');
}

TEST(Reconcile, AFailingDiskWritesNeitherFile) {
  ReconcileData d(std::make_shared<FailingWriteAt>(0));
  d.Add({MakeEntry('D', 3, 15, 24, 1250, "Payroll")});
  Reconcile r = d.Open(Day(3, 31, 24), CentsOf(1250));
  r.listed[0].marked = true;
  const auto before = d.sc.Bytes("check1.dat");
  EXPECT_THROW(FinishReconcile(d.sc.s.files, r, ReconcileData::kToday), DeviceError);
  EXPECT_EQ(d.sc.Bytes("check1.dat"), before);
  EXPECT_TRUE(d.sc.dir.Read(kStatementsFile).empty());
  // Once the disk works, the same reconcile finishes.
  FinishReconcile(d.sc.s.files, r, ReconcileData::kToday);
  EXPECT_EQ(d.sc.Entry("check1.dat", 1).verified_flag, 'Y');
}

TEST(Reconcile, ADamagedStatementsFileIsNeitherReadNorWritten) {
  const std::string damaged[] = {
      std::string(47, 'S'),                         // cut short
      std::string(48, 'Q'),                         // no known kind
      std::string(48, '\0'),                        // zeros
      std::string(1, 'E') + std::string(47, '\0'),  // an entry without its statement
  };
  for (const std::string& bytes : damaged) {
    MonthData d;
    Reconcile r = d.Open(Day(3, 31, 24), 0);
    r.listed[0].marked = true;
    d.sc.dir.Write(kStatementsFile, bytes);
    EXPECT_THROW(ReadKeptStatements(d.sc.s.files), ReconcileError);
    const auto before = d.sc.Bytes("check1.dat");
    EXPECT_THROW(FinishReconcile(d.sc.s.files, r, ReconcileData::kToday), ReconcileError);
    EXPECT_THROW(KeepDraft(d.sc.s.files, r), ReconcileError);
    EXPECT_EQ(d.sc.Bytes("check1.dat"), before);
    EXPECT_EQ(d.sc.dir.Read(kStatementsFile), bytes);
  }
}

TEST(Reconcile, AnAccountWithoutACheckFileIsRefusedAndNoFileIsMade) {
  MonthData d;
  std::filesystem::remove(d.sc.File("check4.dat"));
  const auto names = d.sc.dir.Names();
  try {
    OpenReconcile(d.sc.s.files, ReadKeptStatements(d.sc.s.files), {4, Day(3, 31, 24), 0, {}});
    ADD_FAILURE() << "account 4 was opened";
  } catch (const ReconcileError& e) {
    EXPECT_STREQ(e.what(), "account 4 has no check4.dat or GROUP4.dat: start new data files first");
  }
  EXPECT_EQ(d.sc.dir.Names(), names);
}

// ----- Marks the list opens with.

TEST(Reconcile, TheEntriesTheLastImportAddedOrMatchedAreMarkedForItsStatement) {
  MonthData d;
  // The import added the payroll and matched the check typed in by hand
  // (the bank's payee differs).
  RecordImportedStatement(d.sc.s.files, 1, CalendarDate{2024, 3, 31}, CentsOf(2450),
                          {MakeEntry('D', 3, 15, 24, 1250, "Payroll")},
                          {MakeEntry('C', 3, 1, 24, 800, "CHECK 301", 0, 301)});
  const KeptStatements kept = ReadKeptStatements(d.sc.s.files);
  const std::optional<StatementRequest> proposal = ImportProposal(kept, 1);
  ASSERT_TRUE(proposal);
  EXPECT_EQ(proposal->date, Day(3, 31, 24));
  EXPECT_EQ(proposal->ending, 245000);

  Reconcile r = d.Open(proposal->date, proposal->ending);
  EXPECT_EQ(MarkFromImport(r, kept), 2);
  EXPECT_TRUE(r.listed[0].marked && r.listed[0].from_import);  // Rent, check 301
  EXPECT_TRUE(r.listed[1].marked);                             // Payroll
  EXPECT_FALSE(r.listed[2].marked);                            // Outstanding
  EXPECT_EQ(r.Difference(), 0);

  // Another balance is another statement: nothing is marked.
  Reconcile other = d.Open(proposal->date, proposal->ending + 1);
  EXPECT_EQ(MarkFromImport(other, kept), 0);
  EXPECT_EQ(other.MarkedCount(), 0);
}

TEST(Reconcile, AnImportWithoutABalanceProposesNothingAndAnotherImportReplacesIt) {
  MonthData d;
  RecordImportedStatement(d.sc.s.files, 1, std::nullopt, CentsOf(2450),
                          {MakeEntry('D', 3, 15, 24, 1250, "Payroll")}, {});
  // Without a date of its own, the statement's is the latest of its entries.
  EXPECT_EQ(ImportProposal(ReadKeptStatements(d.sc.s.files), 1)->date, Day(3, 15, 24));
  RecordImportedStatement(d.sc.s.files, 1, CalendarDate{2024, 4, 30}, std::nullopt,
                          {MakeEntry('W', 4, 2, 24, 40, "Cash machine")}, {});
  const KeptStatements kept = ReadKeptStatements(d.sc.s.files);
  EXPECT_FALSE(ImportProposal(kept, 1));
  EXPECT_EQ(kept.ImportOf(1)->entries.size(), 1u);
  EXPECT_EQ(kept.blocks().size(), 1u);  // the first is replaced
  // Nothing to record without any date at all.
  EXPECT_FALSE(RecordImportedStatement(d.sc.s.files, 1, std::nullopt, 100, {}, {}));
}

TEST(Reconcile, ADraftKeepsTheMarksAndIsDroppedWhenTheStatementIsFinished) {
  MonthData d;
  // An opening balance the entries gave is counted again when the draft is
  // gone on with; one the user gave is kept.
  KeepDraft(d.sc.s.files, d.Open(Day(3, 31, 24), CentsOf(2450)));
  EXPECT_EQ(DraftRequest(*ReadKeptStatements(d.sc.s.files).DraftOf(1)).opening, std::nullopt);
  Reconcile r = d.Open(Day(3, 31, 24), CentsOf(2450), 190000);
  r.listed[1].marked = true;  // Payroll
  KeepDraft(d.sc.s.files, r);
  EXPECT_EQ(d.sc.Entry("check1.dat", 8).verified_flag, 'N');  // the check file is not written

  KeptStatements kept = ReadKeptStatements(d.sc.s.files);
  const StatementBlock* draft = kept.DraftOf(1);
  ASSERT_NE(draft, nullptr);
  const StatementRequest request = DraftRequest(*draft);
  EXPECT_EQ(request.date, Day(3, 31, 24));
  EXPECT_EQ(request.ending, 245000);
  EXPECT_EQ(request.opening, 190000);
  Reconcile resumed = d.Open(request.date, request.ending, request.opening);
  EXPECT_EQ(MarkFromDraft(resumed, *draft), 1);
  EXPECT_TRUE(resumed.listed[1].marked);
  EXPECT_EQ(resumed.opening, 190000);

  // Leaving again replaces the draft.
  resumed.listed[0].marked = true;
  KeepDraft(d.sc.s.files, resumed);
  kept = ReadKeptStatements(d.sc.s.files);
  EXPECT_EQ(kept.DraftOf(1)->entries.size(), 2u);
  EXPECT_EQ(kept.blocks().size(), 1u);

  FinishReconcile(d.sc.s.files, resumed, ReconcileData::kToday);
  kept = ReadKeptStatements(d.sc.s.files);
  EXPECT_EQ(kept.DraftOf(1), nullptr);
  EXPECT_EQ(kept.StatementsOf(1).size(), 1u);
}

}  // namespace
}  // namespace tw::test
