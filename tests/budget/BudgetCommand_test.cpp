// `tallywix budget` as a script runs it: the month and the year as the
// screens show them and as CSV, budgets set and filled from history, and
// every bad input refused with nothing saved.

#include "cli/BudgetCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "budget/BudgetFile.h"
#include "budget/BudgetFixture.h"
#include "support/Locks.h"

namespace tw::test {
namespace {

// Runs the budget command in-process on a data directory and compares its status, output and error
// text with what is expected. The fixture lays down names and a fixed date, each test adds its
// budgets and entries, and the helper calls RunBudget and packs the results into one value. The
// command reads its figures from disk, so the data must be written before it runs. What was saved
// is read back from BUDGET.DAT, and refusals of bad input or a damaged file compare it with a copy
// taken beforehand.
struct CommandRun {
  int status = -1;
  std::string out, err;
};

class BudgetCommand : public ::testing::Test {
 protected:
  // Account 1 gets groups 1 Food, 2 Rent and 3 Fun, account 2 only 1 Food, and the expected texts
  // rely on these numbers. No BUDGET.DAT is made here.
  void SetUp() override {
    StartDataFiles(sc.dir.path());
    AddNames(sc.File("GROUP1.dat"), {"Food", "Rent", "Fun"});
    AddNames(sc.File("GROUP2.dat"), {"Food"});
    std::ofstream(sc.File("account.tw")) << "Joint\r\nSavings\r\n";
  }

  // `tallywix budget ARGS DIR` on 06-15-1985.
  CommandRun Budget(std::vector<std::string> args) {
    // The directory goes last, after the options. The list is taken by value, so the push leaves
    // the caller's own list alone.
    args.push_back(sc.dir.path().string());
    Settings settings;
    // A fixed date in place of the clock: without other options the view shows June 1985, set
    // writes 1985 and fill counts its months back from here.
    settings.today = "06-15-1985";
    std::ostringstream out, err;
    CommandRun run;
    run.status = RunBudget(args, settings, sc.dir.path(), out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  Scenario sc;
};

TEST_F(BudgetCommand, ShowsTheMonthAsTheScreenDoesOverBudgetMarked) {
  AddNames(sc.File("GROUP1.dat"), {"Gone"});
  // Group n sits in record n + 2, so this wipes the name of group 4. Its budget stays in
  // BUDGET.DAT and is listed under the table, with its 25.00 left out of the 1150.00.
  WriteRecord(sc.File("GROUP1.dat"), 6, {'D', 'E', 'L', 'E', 'T', 'E', 'D', ' ', ' ', ' ',
                                         ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '});
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 400, true), EveryMonth(1, 2, 1985, 750),
                        EveryMonth(1, 4, 1985, 25, false, "Gone")});
  // January to April leave 1600.00, May takes 2050.00 of the 2000.00 available.
  AddEntries(sc.File("check1.dat"), {Spent(5, 2050, 1), Spent(6, 380.25, 1), Spent(6, 750, 2),
                                     Spent(6, 12.5, 3), Spent(6, 3, 4), Spent(6, 99, 0, 'D')});
  // May's 2000.00 less 2050.00 carries -50.00 into June. Unbudgeted is 12.50 for Fun, which has no
  // budget, plus 3.00 for the deleted group; the 99.00 of type D is no spending. So 380.25 +
  // 750.00 + 15.50 = 1145.75 against 1100.00 available leaves -45.75.
  const CommandRun run = Budget({});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "BUDGET FOR JUNE 1985, ACCOUNT 1: Joint\n"
            "\n"
            "No Group                    Budget    Carried  Available      Spent       Left\n"
            "------------------------------------------------------------------------------\n"
            " 1 Food                     400.00     -50.00     350.00     380.25     -30.25 *\n"
            " 2 Rent                     750.00       0.00     750.00     750.00       0.00\n"
            "   Unbudgeted                                                 15.50\n"
            "   ---------------------------------------------------------------------------\n"
            "   Total                   1150.00     -50.00    1100.00    1145.75     -45.75 *\n"
            "\n"
            "   Budgets of groups without a name (their spending is unbudgeted):\n"
            " 4 Gone                      25.00  no name now\n");
}

// The budget rows of the year view leave the rollover out: February reads 400.00 although January
// has used up 100.00 of it, which shows only in the CSV.
TEST_F(BudgetCommand, TheYearSixMonthsAPageAndBothAsCsv) {
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 400, true)});
  AddEntries(sc.File("check1.dat"), {Spent(1, 500, 1), Spent(8, 20, 1), Spent(8, 1.5, 2)});
  const CommandRun year = Budget({"--year", "1985"});
  ASSERT_EQ(year.status, 0) << year.err;
  EXPECT_EQ(year.out,
            "BUDGET YEAR 1985, ACCOUNT 1: Joint, JANUARY TO JUNE\n"
            "\n"
            "No Group                       Jan      Feb      Mar      Apr      May      Jun\n"
            "-------------------------------------------------------------------------------\n"
            " 1 Food            budget   400.00   400.00   400.00   400.00   400.00   400.00\n"
            "                   spent    500.00*    0.00     0.00     0.00     0.00     0.00\n"
            "   Unbudgeted      spent      0.00     0.00     0.00     0.00     0.00     0.00\n"
            "   ----------------------------------------------------------------------------\n"
            "   Total           budget   400.00   400.00   400.00   400.00   400.00   400.00\n"
            "                   spent    500.00*    0.00     0.00     0.00     0.00     0.00\n"
            "\n"
            "BUDGET YEAR 1985, ACCOUNT 1: Joint, JULY TO DECEMBER\n"
            "\n"
            "No Group                       Jul      Aug      Sep      Oct      Nov      Dec\n"
            "-------------------------------------------------------------------------------\n"
            " 1 Food            budget   400.00   400.00   400.00   400.00   400.00   400.00\n"
            "                   spent      0.00    20.00     0.00     0.00     0.00     0.00\n"
            "   Unbudgeted      spent      0.00     1.50     0.00     0.00     0.00     0.00\n"
            "   ----------------------------------------------------------------------------\n"
            "   Total           budget   400.00   400.00   400.00   400.00   400.00   400.00\n"
            "                   spent      0.00    21.50     0.00     0.00     0.00     0.00\n");

  // With --month the year only picks which month to show. January's 500.00 against 400.00 carries
  // -100.00, so February has 300.00 available.
  const CommandRun month = Budget({"--csv", "--month", "2", "--year", "1985"});
  EXPECT_EQ(month.out,
            "account,group,name,budget,carried,available,spent,left\n"
            "1,1,Food,400.00,-100.00,300.00,0.00,300.00\n"
            ",,Unbudgeted,,,,0.00,\n"
            ",,Total,400.00,-100.00,300.00,0.00,300.00\n");
  const CommandRun csv = Budget({"--csv", "--year", "1985"});
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
            "account,group,name,month,budget,carried,available,spent,left");
  // August carries January's -100.00 and six unspent months of 400.00, which is 2300.00. Its own
  // 400.00 makes 2700.00, and 20.00 spent leaves 2680.00; the total also bears the unbudgeted
  // 1.50.
  EXPECT_NE(csv.out.find("\n1,1,Food,8,400.00,2300.00,2700.00,20.00,2680.00\n"
                         ",,Unbudgeted,8,,,,1.50,\n"
                         ",,Total,8,400.00,2300.00,2700.00,21.50,2678.50\n"),
            std::string::npos)
      << csv.out;
}

TEST_F(BudgetCommand, AllAccountsMergeTheGroupsOfOneName) {
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 400), EveryMonth(2, 1, 1985, 100)});
  AddEntries(sc.File("check1.dat"), {Spent(6, 300, 1)});
  AddEntries(sc.File("check2.dat"), {Spent(6, 250, 1)});
  const CommandRun run = Budget({"--all", "--csv"});
  EXPECT_EQ(run.out,
            "account,group,name,budget,carried,available,spent,left\n"
            ",,Food,500.00,0.00,500.00,550.00,-50.00\n"
            ",,Unbudgeted,,,,0.00,\n"
            ",,Total,500.00,0.00,500.00,550.00,-50.00\n");
  EXPECT_NE(Budget({"--all"}).out.find("BUDGET FOR JUNE 1985, ALL ACCOUNTS\n"), std::string::npos);
}

TEST_F(BudgetCommand, SetsAGroupsBudgetForEveryMonthOrEachAndKeepsItsRollover) {
  CommandRun run =
      Budget({"set", "--account", "1", "--group", "1", "--amount", "1,200.50", "--rollover", "on"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Budget of account 1, group 1 (Food) for 1985: 1200.50 every month, rollover on\n");
  // This run builds on the file of the one before. It gives no --rollover, so the saved "on" must
  // survive while the amounts change.
  run = Budget({"set", "--account", "1", "--group", "1", "--year", "1985", "--months",
                "1,2,3,4,5,6,7,8,9,10,11,12.5"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Budget of account 1, group 1 (Food) for 1985: "
            "1.00,2.00,3.00,4.00,5.00,6.00,7.00,8.00,9.00,10.00,11.00,12.50, rollover on\n");
  tw::Budget expected = EveryMonth(1, 1, 1985, 0, true, "Food");
  // Amounts are in cents, so index m holds m + 1 dollars: January 100, November 1100. December is
  // then set to 1250 for the typed 12.5.
  for (int m = 0; m < kMonths; ++m) expected.amounts[m] = (m + 1) * 100;
  expected.amounts[11] = 1250;
  EXPECT_EQ(sc.dir.Read("BUDGET.DAT"), BudgetBytes(expected));
  // Zero is a budget like any other amount: it gets a record of its own, added after the one for
  // 1985.
  EXPECT_EQ(
      Budget({"set", "--account", "1", "--group", "2", "--amount", "0", "--year", "2001"}).status,
      0);
  EXPECT_EQ(sc.dir.Read("BUDGET.DAT"),
            BudgetBytes(expected) + BudgetBytes(EveryMonth(1, 2, 2001, 0, false, "Rent")));
}

TEST_F(BudgetCommand, FillsEachNamedGroupFromTheWholeMonthsBeforeThisOne) {
  // Today is 06-15-1985: the 3 months are March to May, the 12 June 1984 to May 1985.
  AddEntries(sc.File("check1.dat"),
             {MakeEntry('C', 6, 1, 84, 1200, "", 2, 1), MakeEntry('C', 12, 20, 84, 120, "", 1, 2),
              Spent(2, 1000, 1), Spent(3, 100, 1), Spent(4, 100.01, 1, 'P'), Spent(5, 100, 1),
              Spent(6, 5000, 1)});
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 9, true, "Food")});
  CommandRun run = Budget({"fill", "--account", "1", "--months", "3", "--dry-run"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Average spending a month over the 3 months before this one, rounded up to the "
            "dollar, as the budget of every month of 1985:\n"
            "  1 Food 101.00\n"
            "  2 Rent 0.00\n"
            "  3 Fun 0.00\n"
            "Dry run: nothing saved.\n");
  EXPECT_EQ(sc.dir.Read("BUDGET.DAT"), BudgetBytes(EveryMonth(1, 1, 1985, 9, true, "Food")));

  // Food's 1420.01 over 12 is about 118.33 and rounds up to 119.00, while Rent's 1200.00 divides
  // evenly and stays at 100.00. Rent's one entry falls on the first day of the window, so a window
  // starting late would give 0.00.
  run = Budget({"fill", "--account", "1", "--months", "12", "--year", "1986"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Food: 120 + 1000 + 300.01 over 12 months; Rent: 1200 over 12.
  EXPECT_NE(run.out.find("  1 Food 119.00\n  2 Rent 100.00\n  3 Fun 0.00\nSaved.\n"),
            std::string::npos)
      << run.out;
  BudgetBook book = ReadBudgets(sc.s.files);
  EXPECT_EQ(book.Find(1, 1, 1986)->amounts[6], 11900);
  // The 1985 budget of this group has rollover on, but the one that fill makes for a new year
  // starts with it off.
  EXPECT_FALSE(book.Find(1, 1, 1986)->rollover);
  EXPECT_EQ(book.Find(1, 2, 1986)->amounts[0], 10000);
  EXPECT_EQ(book.Find(1, 1, 1985)->amounts[0], 900);  // the other year as it was
}

TEST_F(BudgetCommand, BadInputIsRefusedAndNothingIsSaved) {
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 400)});
  const std::string before = sc.dir.Read("BUDGET.DAT");
  // Status 2 marks arguments wrong in themselves; status 1 in the last row marks a well-formed
  // command that the data cannot take. A comma passes in 1,200.50 but not in 12,50, and in a
  // --months list it parts the amounts, so a closing 1,000 makes thirteen of them.
  const struct {
    std::vector<std::string> args;
    int status;
    const char* message;
  } cases[] = {
      {{"set", "--account", "1", "--group", "1", "--amount", "abc"}, 2, "\"abc\" is no amount"},
      {{"set", "--account", "1", "--group", "1", "--amount", "12,50"}, 2, "\"12,50\" is no amount"},
      {{"set", "--account", "1", "--group", "1", "--amount", "-5"}, 2, "\"-5\" is no amount"},
      {{"set", "--account", "1", "--group", "1", "--amount", "1000000"}, 2, "is no amount"},
      {{"set", "--account", "1", "--group", "1", "--amount", ""}, 2, "is no amount"},
      {{"set", "--account", "1", "--group", "1", "--months", "1,2,3"}, 2, "twelve amounts"},
      {{"set", "--account", "1", "--group", "1", "--months", "1,2,3,4,5,6,7,8,9,10,11,1,000"},
       2,
       "twelve amounts"},
      {{"set", "--account", "1", "--group", "1", "--amount", "1", "--months",
        "1,2,3,4,5,6,7,8,9,10,11,12"},
       2,
       "one --amount or --months"},
      {{"set", "--account", "1", "--group", "0", "--amount", "1"}, 2, "group 1-99"},
      {{"set", "--account", "1", "--group", "100", "--amount", "1"}, 2, "group 1-99"},
      {{"set", "--account", "11", "--group", "1", "--amount", "1"}, 2, "account 1-10"},
      {{"set", "--account", "1", "--group", "1", "--amount", "1", "--year", "2000"},
       2,
       "1969-1999 or 2001-2068"},
      {{"--year", "1968"}, 2, "1969-1999 or 2001-2068"},
      {{"--year", "2069"}, 2, "1969-1999 or 2001-2068"},
      {{"--month", "13"}, 2, "month 1-12"},
      {{"--all", "--account", "2"}, 2, "one or the other"},
      {{"set", "--account", "1", "--group", "1", "--amount", "1", "--rollover", "yes"},
       2,
       "on or off"},
      {{"set", "--group", "1", "--amount", "1"}, 2, "needs --account and --group"},
      {{"fill", "--account", "1", "--months", "6"}, 2, "3 or 12"},
      {{"--frobnicate"}, 2, "unknown option"},
      {{"set", "--account", "1", "--group", "4", "--amount", "1"},
       1,
       "group 4 of account 1 has no name"},
  };
  for (const auto& c : cases) {
    const CommandRun run = Budget(c.args);
    EXPECT_EQ(run.status, c.status) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << c.message;
    EXPECT_EQ(sc.dir.Read("BUDGET.DAT"), before) << c.message;
  }
}

TEST_F(BudgetCommand, ADamagedBudgetFileIsNamedAndLeftAsItIs) {
  // One whole record and three stray bytes: even the good record must not be used, neither by the
  // views nor by set and fill.
  sc.dir.Write("BUDGET.DAT", BudgetBytes(EveryMonth(1, 1, 1985, 400)) + "cut");
  const std::string before = sc.dir.Read("BUDGET.DAT");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{},
        {"--year", "1985", "--csv"},
        {"set", "--account", "1", "--group", "1", "--amount", "5"},
        {"fill", "--account", "1", "--months", "3"}}) {
    const CommandRun run = Budget(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("tallywix budget: BUDGET.DAT is cut short"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("Saved"), std::string::npos);
    EXPECT_EQ(sc.dir.Read("BUDGET.DAT"), before);
  }
}

TEST_F(BudgetCommand, ADirectoryAnotherProgramHoldsTakesNoBudget) {
  // Both commands run while the child holds the directory, and their results are kept so that it
  // can be killed before the checks.
  const pid_t holder = HoldInChild(sc.dir.path());
  ASSERT_GT(holder, 0);
  const CommandRun set = Budget({"set", "--account", "1", "--group", "1", "--amount", "5"});
  const CommandRun shown = Budget({});
  KillHolder(holder);
  EXPECT_EQ(set.status, 1);
  EXPECT_NE(set.err.find("nothing saved"), std::string::npos) << set.err;
  EXPECT_FALSE(std::filesystem::exists(sc.File("BUDGET.DAT")));
  EXPECT_EQ(shown.status, 0) << "the views only read";
}

}  // namespace
}  // namespace tw::test
