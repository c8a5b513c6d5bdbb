// `tallywix reconcile` as the user runs it: a month after its import, the
// statements that follow it, the suggestion, the refusals, and the re-check
// of every kept statement after the checking programs changed its entries.

#include <gtest/gtest.h>

#include "companion/CompanionScenario.h"
#include "export/Export.h"
#include "export/LedgerTools.h"
#include "reconcile/ReconcileFixture.h"
#include "records/DataSet.h"
#include "support/Command.h"
#include "support/FindKeys.h"

namespace tw::test {
namespace {

// Account 1 before its March statement: the opening deposit verified by
// balancing, check 301 (which the bank lists as "CHECK 301") and check 302
// typed in, and a withdrawal of April.
struct CommandData : ReconcileData {
  CommandData() {
    Add({Verified(MakeEntry('D', 2, 28, 24, 2000, "Opening deposit")),
         MakeEntry('C', 3, 1, 24, 800, "Rent", 2, 301),
         MakeEntry('C', 3, 20, 24, 10, "Newsagent", 1, 302),
         MakeEntry('W', 4, 10, 24, 20, "Cash machine")});
  }
  bool VerifiedEntry(int n) const { return sc.Entry("check1.dat", n).verified_flag == 'Y'; }
};

TEST(ReconcileCommand, AMonthAfterItsImportIsClearedFromTheImportAndFinished) {
  CommandData d;
  ASSERT_EQ(d.Import("march.ofx").status, 0);
  const CommandRun run = d.Command({"--auto"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "The statement the last import recorded.\n"
            "Account 1 (check1.dat), statement of 03/31/24, ending balance 2,382.82\n"
            "Opening balance 2,000.00: the entries verified so far (first statement)\n"
            "Marked as the list opened: the entries the last import added or matched\n"
            "Entries not verified, dated on or before 03/31/24:\n"
            "  [x]     2  03/01/24  301      Rent                           -800.00  (import)\n"
            "  [x]     5  03/04/24  WTHDRWL  Green Grocer                    -62.18  (import)\n"
            "  [x]     6  03/15/24  DEPOSIT  ACME Payroll                  1,250.00  (import)\n"
            "  [ ]     3  03/20/24  302      Newsagent                       -10.00\n"
            "  [x]     7  03/31/24  WTHDRWL  Service charge                   -5.00  (import)\n"
            "1 entry dated after 03/31/24 not listed: they do not count.\n"
            "Marked 4 of 5 entries: 382.82\n"
            "Difference 0.00\n"
            "Finished: 4 entries verified, the statement kept.\n");
  // The outstanding check and the April withdrawal stay unverified.
  EXPECT_TRUE(d.VerifiedEntry(2) && d.VerifiedEntry(5) && d.VerifiedEntry(6) && d.VerifiedEntry(7));
  EXPECT_FALSE(d.VerifiedEntry(3) || d.VerifiedEntry(4));
  EXPECT_EQ(d.sc.Header("check1.dat").date_last_balanced, "04-03-24");
  EXPECT_EQ(d.Command({"--list"}).out,
            "Account 1, statement of 03/31/24: opening 2,000.00, ending 2,382.82, difference "
            "0.00, 4 entries, reconciled 04/03/2024\n"
            "Account 1: the last import recorded the statement of 03/31/24, ending balance "
            "2,382.82, 4 entries\n");
}

TEST(ReconcileCommand, APastStatementDateLeavesTheLaterEntriesOut) {
  CommandData d;
  ASSERT_EQ(d.Import("march.ofx").status, 0);
  // The import's statement is of another date: nothing is marked from it.
  const CommandRun run = d.Command({"--date", "2024-03-10", "--balance", "1,137.82", "--auto"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Entries not verified, dated on or before 03/10/24:\n"
                         "  [ ]     2  03/01/24  301      Rent                           -800.00\n"
                         "  [ ]     5  03/04/24  WTHDRWL  Green Grocer                    -62.18\n"
                         "4 entries dated after 03/10/24 not listed: they do not count.\n"
                         "Marked 0 of 2 entries: 0.00\n"
                         "Difference -862.18\n"
                         "Suggestion: Mark 301 Rent -800.00, WTHDRWL Green Grocer -62.18 to agree\n"
                         "Marked the suggestion.\n"
                         "Difference 0.00\n"
                         "Finished: 2 entries verified"),
            std::string::npos)
      << run.out;
  EXPECT_TRUE(d.VerifiedEntry(2) && d.VerifiedEntry(5));
  EXPECT_FALSE(d.VerifiedEntry(6));
}

TEST(ReconcileCommand, TheSuggestionIsNamedOnlyWhenOneSetMakesUpTheDifference) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string says;
    int status;
    bool written;
  } cases[] = {
      {"one set, shown",
       {"--balance", "2100"},
       "Suggestion: Mark DEPOSIT Refund 100.00 to agree\n"
       "Not finished: the difference is not 0.00.\n",
       1,
       false},
      {"one set, marked and finished",
       {"--balance", "2100", "--auto"},
       "Marked the suggestion.\nDifference 0.00\nFinished: 1 entry verified, the statement kept.\n",
       0,
       true},
      {"a dry run",
       {"--balance", "2100", "--auto", "--dry-run"},
       "Marked the suggestion.\nDifference 0.00\nDry run: nothing written.\n",
       0,
       false},
      {"two equal coffees",
       {"--balance", "1995.50", "--auto"},
       "Suggestion: 2 sets of entries make up the difference\n"
       "Not finished: the difference is not 0.00.\n",
       1,
       false},
      {"none",
       {"--balance", "1997", "--auto"},
       "Suggestion: No set of up to 4 entries makes up the difference\n",
       1,
       false},
      {"the books agree without --auto",
       {"--balance", "2000"},
       "Difference 0.00\nThe books agree; --auto finishes the reconcile.\n",
       0,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReconcileData d;
    d.Add({Verified(MakeEntry('D', 2, 28, 24, 2000, "Opening deposit")),
           MakeEntry('W', 3, 3, 24, 4.5, "Coffee"), MakeEntry('W', 3, 5, 24, 4.5, "Coffee"),
           MakeEntry('D', 3, 7, 24, 100, "Refund")});
    const auto before = d.sc.Bytes("check1.dat");
    std::vector<std::string> args = {"--date", "03/31/24"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CommandRun run = d.Command(args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
    EXPECT_EQ(d.sc.Bytes("check1.dat") != before, c.written);
    EXPECT_EQ(std::filesystem::exists(d.sc.File(kStatementsFile)), c.written);
  }
}

// A draft of no entries, then two bytes of a record cut short.
std::string CutShortStatements() {
  StatementBlock draft;
  draft.kind = statement_kind::kDraft;
  draft.account = 1;
  const StatementRecordBytes head = EncodeStatementHead(draft);
  return std::string(head.begin(), head.end()) + "DX";
}

TEST(ReconcileCommand, BadInputIsRefusedWithAMessageAndNothingWritten) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string statements;  // STATEMNT.DAT's bytes; "" for none
    std::string message;
    int status;
  } cases[] = {
      {"no such date",
       {"--date", "02/30/24", "--balance", "5"},
       "",
       "tallywix reconcile: --date: no such date: 02/30/24 (MM/DD/YY or YYYY-MM-DD)\n",
       2},
      {"no such month",
       {"--date", "2024-13-01", "--balance", "5"},
       "",
       "tallywix reconcile: --date: no such date: 2024-13-01 (MM/DD/YY or YYYY-MM-DD)\n",
       2},
      {"a year the entries cannot hold",
       {"--date", "2000-01-31", "--balance", "5"},
       "",
       "tallywix reconcile: --date: no such date: 2000-01-31 (MM/DD/YY or YYYY-MM-DD)\n",
       2},
      {"not a number",
       {"--date", "03/31/24", "--balance", "12,50"},
       "",
       "tallywix reconcile: --balance: not an amount from -1,000,000 to 1,000,000: 12,50\n",
       2},
      {"beyond a million",
       {"--date", "03/31/24", "--balance", "1000000.01"},
       "",
       "tallywix reconcile: --balance: not an amount from -1,000,000 to 1,000,000: 1000000.01\n",
       2},
      {"beyond a million overdrawn",
       {"--date", "03/31/24", "--balance=-1,000,000.01"},
       "",
       "tallywix reconcile: --balance: not an amount from -1,000,000 to 1,000,000: "
       "-1,000,000.01\n",
       2},
      {"a date without a balance",
       {"--date", "03/31/24"},
       "",
       "tallywix reconcile: give --date and --balance together\n",
       2},
      {"no such account",
       {"--account", "11"},
       "",
       "tallywix reconcile: --account takes an account 1-10\n",
       2},
      {"an account without a check file",
       {"--account", "4", "--date", "3/31/24", "--balance", "0"},
       "",
       "tallywix reconcile: account 4 has no check4.dat or GROUP4.dat: start new data files "
       "first\n",
       1},
      {"no statement to propose",
       {},
       "",
       "tallywix reconcile: give --date and --balance: the last import into account 1 recorded no "
       "statement date with an ending balance\n",
       1},
      {"a statements file cut short",
       {"--date", "03/31/24", "--balance", "2000"},
       CutShortStatements(),
       "tallywix reconcile: STATEMNT.DAT is damaged (record 2: cut short (the file ends within the "
       "record)): it is left as it is\n",
       1},
      {"a statements file of no known kind",
       {"--verify"},
       std::string(48, 'Q'),
       "tallywix reconcile: STATEMNT.DAT is damaged (record 1: of no known kind): it is left as it "
       "is\n",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CommandData d;
    std::filesystem::remove(d.sc.File("check4.dat"));
    if (!c.statements.empty()) d.sc.dir.Write(kStatementsFile, c.statements);
    const auto before = Contents(d.sc.dir);
    const CommandRun run = d.Command(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
    EXPECT_EQ(Contents(d.sc.dir), before);
  }
}

TEST(ReconcileCommand, ADamagedStatementsFileStopsNoImportAndIsLeftAsItIs) {
  CommandData d;
  d.sc.dir.Write(kStatementsFile, CutShortStatements());
  ASSERT_EQ(d.Import("march.ofx").status, 0);
  EXPECT_EQ(d.sc.Header("check1.dat").next_record, 9);  // three entries added
  EXPECT_EQ(d.sc.dir.Read(kStatementsFile), CutShortStatements());
}

TEST(ReconcileCommand, TheMarksOfAnUnfinishedReconcileOfTheStatementComeFirst) {
  CommandData d;
  ASSERT_EQ(d.Import("march.ofx").status, 0);
  Reconcile r = d.Open(Day(3, 31, 24), CentsOf(2382.82));
  r.listed[0].marked = true;  // the rent only
  KeepDraft(d.sc.s.files, r);
  const CommandRun run = d.Command({"--date", "03/31/24", "--balance", "2382.82"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Marked as the list opened: the unfinished reconcile of this statement\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("Marked 1 of 5 entries: -800.00\n"), std::string::npos) << run.out;
  EXPECT_NE(d.Command({"--list"})
                .out.find("Account 1: the reconcile of the statement of 03/31/24 "
                          "(ending 2,382.82) is unfinished, 1 entry marked\n"),
            std::string::npos);
}

// Three statements in turn, the outstanding check of the first cleared by
// the second; the journal's cleared balance is the last one's ending
// balance. Then the checking programs change one verified entry and delete
// another, and the re-check names both statements and both entries.
TEST(ReconcileCommand, StatementsInTurnThenTheReCheckFindsWhatTheCheckingProgramsChanged) {
  CommandData d;
  ASSERT_EQ(d.Import("march.ofx").status, 0);
  ASSERT_EQ(d.Command({"--auto"}).status, 0);
  d.Add({MakeEntry('W', 4, 25, 24, 45, "Hardware")});
  // April: check 302 of March and the cash machine, found by the suggestion.
  CommandRun april = d.Command({"--date", "04/30/24", "--balance", "2352.82", "--auto"});
  ASSERT_EQ(april.status, 0) << april.out;
  EXPECT_NE(april.out.find("Mark 302 Newsagent -10.00, WTHDRWL Cash machine -20.00 to agree"),
            std::string::npos)
      << april.out;
  d.Add({MakeEntry('D', 5, 6, 24, 300, "Refund")});
  ASSERT_EQ(d.Command({"--date", "05/31/24", "--balance", "2607.82", "--auto"}).status, 0);
  EXPECT_EQ(d.Command({"--verify"}).out, "3 statements kept: every one holds.\n");

  if (Installed("hledger")) {
    const std::filesystem::path journal = d.sc.dir.path() / "books.journal";
    ExportOptions options;
    options.journal = journal;
    options.csv_wanted = false;
    ExportDataSet(d.sc.dir.path(), options);
    const std::string text = d.sc.dir.Read("books.journal");
    EXPECT_NE(text.find("; 2024-04-30 statement of Assets:Checking:1: opening $2382.82, ending "
                        "$2352.82, difference $0.00, 2 cleared"),
              std::string::npos);
    EXPECT_DOUBLE_EQ(
        BalanceOf(HledgerBalances({journal}, "--cleared -e 2024-06-01"), "Assets:Checking:1"),
        2607.82);
  }

  // The payroll of March changed to 1,260.00; the cash machine of April deleted.
  d.sc.s.files.CloseAll();
  d.sc.Type("3{Enter}" + FindKeys{.type = "D", .record = "6"}.Keys() +
            "{Tab}{Tab}{Tab}{Tab}  1260.00{Enter}{Esc}4{Enter}" +
            FindKeys{.type = "W", .record = "4"}.Keys() + "y{Enter}");
  d.sc.Run(Destination::kCheckingMenu);
  ASSERT_EQ(d.sc.Entry("check1.dat", 6).amount, 1260);
  ASSERT_EQ(d.sc.Entry("check1.dat", 4).type, 'Z');

  const CommandRun verify = d.Command({"--verify"});
  EXPECT_EQ(verify.status, 1);
  EXPECT_EQ(verify.out,
            "Account 1, statement of 03/31/24: no longer holds\n"
            "  changed: 03/15/24 DEPOSIT ACME Payroll 1,250.00, now 03/15/24 DEPOSIT ACME Payroll "
            "1,260.00 (entry 6)\n"
            "  difference now -10.00 (finished with 0.00)\n"
            "Account 1, statement of 04/30/24: no longer holds\n"
            "  deleted: 04/10/24 WTHDRWL Cash machine -20.00 (entry 4)\n"
            "  difference now -20.00 (finished with 0.00)\n"
            "3 statements kept: 2 no longer hold.\n");
}

TEST(ReconcileCommand, TheProgramRunsItAndItsHelpSaysHow) {
  const BinaryRun help = RunTallywix("reconcile --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.output.starts_with("usage: tallywix reconcile [--account N]")) << help.output;
  EXPECT_NE(RunTallywix("--help").output.find("tallywix reconcile [OPTION...] [DIR]"),
            std::string::npos);
}

}  // namespace
}  // namespace tw::test
