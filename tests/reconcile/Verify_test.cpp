// The re-check of the kept statements: what still holds after the entries
// they cleared were changed, unverified, deleted or packed away, and the
// chain of statements from one to the next.

#include "reconcile/Verify.h"

#include <gtest/gtest.h>

#include "reconcile/ReconcileFixture.h"
#include "reconcile/ReconcileText.h"
#include "records/DataSet.h"

namespace tw::test {
namespace {

// Two statements of account 1 in turn: March cleared the rent and the
// payroll, April the coffee.
struct TwoStatements : ReconcileData {
  // Both statements finish with a difference of 0.00: March opens at 0.00 and clears -800.00 and
  // 1,250.00 to end at 450.00, and April takes off 4.50 to end at 445.50. The cases below name the
  // entries by their order here, 1 to 3.
  TwoStatements() {
    Add({MakeEntry('C', 3, 1, 24, 800, "Rent", 2, 301), MakeEntry('D', 3, 15, 24, 1250, "Payroll"),
         MakeEntry('W', 4, 3, 24, 4.5, "Coffee")});
    // March has to be finished first, since April opens at the balance the statement before it
    // closed with.
    Reconciled(Day(3, 31, 24), CentsOf(450), {"Rent", "Payroll"});
    Reconciled(Day(4, 30, 24), CentsOf(445.5), {"Coffee"});
  }
  // Rewrites entry `n` of the check file as `change` leaves it.
  void Change(int n, const std::function<void(EntryRecord&)>& change) {
    EntryRecord entry = sc.Entry("check1.dat", n);
    change(entry);
    // Entry `n` is record n + 1 of the file, so entry 3 is written at record 4.
    WriteRecord(sc.File("check1.dat"), n + 1, [&] {
      EntryBytes bytes = EncodeEntry(entry);
      return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }());
    // The record was written by path, past the open files, so they are closed for the next read to
    // see the change.
    sc.s.files.CloseAll();
  }
  std::vector<std::string> Lines() { return VerifyLines(VerifyStatements(sc.s.files)); }
};

// The difference now is the ending less the opening and less the entries still counted. Without
// the rent it is 450.00 - 1,250.00 = -800.00, without the payroll 450.00 + 800.00 = 1,250.00. An
// entry with another date or type here, or one only unverified, still counts with its amount, so
// the difference stays 0.00.
TEST(Verify, NamesTheEntriesThatNoLongerHoldAndTheDifferenceNow) {
  const struct {
    const char* name;
    int entry;
    std::function<void(EntryRecord&)> change;
    // The whole report, in order. Where March fails, April still holds: its opening is compared
    // with the ending March was kept with, not with a balance counted again.
    std::vector<std::string> lines;
  } cases[] = {
      {"nothing changed", 1, [](EntryRecord&) {}, {"2 statements kept: every one holds."}},
      {"only the payee changed: it still holds",
       1,
       [](EntryRecord& e) { e.remarks = "Landlord                 "; },
       {"2 statements kept: every one holds."}},
      {"the date changed",
       3,
       [](EntryRecord& e) { e.day = 5; },
       {"Account 1, statement of 04/30/24: no longer holds",
        "  changed: 04/03/24 WTHDRWL Coffee -4.50, now 04/05/24 WTHDRWL Coffee -4.50 (entry 3)",
        "  difference now 0.00 (finished with 0.00)", "2 statements kept: 1 no longer holds."}},
      {"the type changed",
       2,
       [](EntryRecord& e) { e.type = 'I'; },
       {"Account 1, statement of 03/31/24: no longer holds",
        "  changed: 03/15/24 DEPOSIT Payroll 1,250.00, now 03/15/24 INTERST Payroll 1,250.00 "
        "(entry 2)",
        "  difference now 0.00 (finished with 0.00)", "2 statements kept: 1 no longer holds."}},
      {"no longer verified",
       1,
       [](EntryRecord& e) { e.verified_flag = 'N'; },
       {"Account 1, statement of 03/31/24: no longer holds",
        "  no longer verified: 03/01/24 301 Rent -800.00 (entry 1)",
        "  difference now 0.00 (finished with 0.00)", "2 statements kept: 1 no longer holds."}},
      {"deleted",
       1,
       [](EntryRecord& e) { e.type = 'Z'; },
       {"Account 1, statement of 03/31/24: no longer holds",
        "  deleted: 03/01/24 301 Rent -800.00 (entry 1)",
        "  difference now -800.00 (finished with 0.00)", "2 statements kept: 1 no longer holds."}},
      {"gone, as a pack leaves a deleted entry",
       2,
       [](EntryRecord& e) { e = MakeEntry('D', 1, 1, 23, 7, "Another"); },
       {"Account 1, statement of 03/31/24: no longer holds",
        "  gone: 03/15/24 DEPOSIT Payroll 1,250.00",
        "  difference now 1,250.00 (finished with 0.00)", "2 statements kept: 1 no longer holds."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs fresh data, as Change leaves its edit in the check file.
    TwoStatements d;
    d.Change(c.entry, c.change);
    EXPECT_EQ(d.Lines(), c.lines);
  }
}

TEST(Verify, AStatementThatDoesNotOpenWhereThePreviousClosedFails) {
  TwoStatements d;
  // A third statement kept with an opening balance of its own.
  StatementBlock third;
  third.account = 1;
  third.date = Day(5, 31, 24);
  // April closed at 445.50, so this opening breaks the chain. With no entries and an ending equal
  // to the opening, the statement's own difference is 0.00, which leaves the chain as its one
  // problem.
  third.opening = 400;
  third.ending = 400;
  KeepBlock(d.sc.s.files, third, nullptr);
  const VerifyReport report = VerifyStatements(d.sc.s.files);
  EXPECT_EQ(report.failing, 1);
  EXPECT_EQ(VerifyLines(report),
            (std::vector<std::string>{"Account 1, statement of 05/31/24: no longer holds",
                                      "  opens at 400.00; the account's statement before closed "
                                      "at 445.50",
                                      "  difference now 0.00 (finished with 0.00)",
                                      "3 statements kept: 1 no longer holds."}));
}

TEST(Verify, EveryEntryOfAnAccountWithoutItsCheckFileIsGone) {
  TwoStatements d;
  // The statements are kept in another file, so they can still be checked, and the missing check
  // file shows as gone entries rather than as an error.
  std::filesystem::remove(d.sc.File("check1.dat"));
  const VerifyReport report = VerifyStatements(d.sc.s.files);
  EXPECT_EQ(report.failing, 2);
  EXPECT_EQ(report.checks[0].problems.size(), 2u);
  EXPECT_EQ(report.checks[0].problems[0].kind, EntryProblem::Kind::kGone);
  // April cleared only the coffee: with nothing left to count, 445.50 - 450.00 gives -4.50.
  EXPECT_EQ(report.checks[1].difference_now, CentsOf(-4.5));
}

TEST(Verify, NoStatementKeptIsSaidSo) {
  ReconcileData d;
  EXPECT_EQ(VerifyLines(VerifyStatements(d.sc.s.files)),
            std::vector<std::string>{"No statement kept."});
}

}  // namespace
}  // namespace tw::test
