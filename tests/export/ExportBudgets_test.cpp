// The budgets as hledger periodic rules beside the journal: hledger's
// budget report shows, for every group and month, the budget and the
// spending of the month view of all accounts, and with --cumulative what a
// budget with rollover has left.

#include <gtest/gtest.h>

#include <cmath>

#include "budget/BudgetFigures.h"
#include "budget/BudgetFixture.h"
#include "export/ExportFixture.h"
#include "export/LedgerTools.h"
#include "support/Command.h"

namespace tw::test {
namespace {

// Holds hledger's reading of the exported budgets against the program's own month view, cell by
// cell. SetUp writes a year of entries and budgets, marks one group deleted, exports, and then
// reads the same directory into `year`; the report tests take their expected figures from there,
// while others check the text of the rules and hledger's strict check. hledger's amounts come back
// as dollars in a double and the program counts in whole cents, so CentsOf rounds to the nearest
// cent, where cutting off could lose one, and the comparisons are exact.
Cents CentsOf(double dollars) {
  return std::llround(dollars * 100);
}

// A year of spending in several groups of two accounts, the same names in
// both, budgets with and without rollover, by stretches of months, of zero,
// of a group deleted since; spending no budget covers.
class ExportBudgets : public ::testing::Test {
 protected:
  void SetUp() override {
    data.AccountNames({"Joint", "Savings"});
    data.Groups(1, {"Food", "Rent", "Fun", "Old"});
    // Food is group 1 in Joint and 2 in Savings, Rent the reverse, so figures joined by group
    // number instead of name would come out wrong.
    data.Groups(2, {"Rent", "Food", "Gifts"});
    std::vector<EntryRecord> joint = {MakeEntry('D', 1, 2, 85, 20000, "Salary")};
    std::vector<EntryRecord> savings = {MakeEntry('D', 1, 2, 85, 5000, "Salary")};
    for (int m = 1; m <= 12; ++m) {
      // Runs from 180 to below 480 in whole cents: 253.17 for m = 1, and 245.85 for m = 5, where
      // 365.85 wraps round at 300.
      const double food = 180 + std::fmod(m * 73.17, 300);
      joint.push_back(MakeEntry('C', m, 3, 85, food, "Grocer", 1, 100 + m));
      joint.push_back(MakeEntry('P', m, 9, 85, 12.34 * m, "Market", 1));
      joint.push_back(MakeEntry('C', m, 1, 85, m == 5 ? 800 : 750, "Landlord", 2, 200 + m));
      joint.push_back(MakeEntry('W', m, 20, 85, 5.5 * (m % 4), "Cinema", 3));
      joint.push_back(MakeEntry('W', m, 21, 85, 7, "No group", 0));
      joint.push_back(MakeEntry('C', m, 22, 85, 3.25, "Old group", 4, 300 + m));
      joint.push_back(MakeEntry('Z', m, 23, 85, 999, "Deleted", 1));
      savings.push_back(MakeEntry('C', m, 4, 85, 60 + m, "Baker", 2, 400 + m));
      savings.push_back(MakeEntry('W', m, 5, 85, m % 3 == 0 ? 40 : 0.01, "Rent share", 1));
      savings.push_back(MakeEntry('P', m, 6, 85, 25, "Present", 3));
    }
    joint.push_back(MakeEntry('C', 2, 31, 85, 10, "Late February", 1, 99));
    joint.push_back(MakeEntry('C', 2, 14, 85, 900, "Feast", 1, 97));
    joint.push_back(MakeEntry('C', 1, 10, 86, 77, "Next year", 1, 98));
    data.Checks(1, joint);
    data.Checks(2, savings);

    Budget food = EveryMonth(1, 1, 1985, 400, true, "Food");
    // Months count from 0 and amounts are in cents: from July on the budget is $450.
    for (int m = 6; m < kMonths; ++m) food.amounts[m] = 45000;
    Budget fun = EveryMonth(1, 3, 1985, 50, false, "Fun");
    // March. A budget of zero is still a budget and gets a rule of its own.
    fun.amounts[2] = 0;
    WriteBudgets(
        data.dir,
        {food, EveryMonth(2, 2, 1985, 100, true, "Food"),
         EveryMonth(1, 2, 1985, 750, false, "Rent"), EveryMonth(2, 1, 1985, 0, false, "Rent"), fun,
         EveryMonth(1, 4, 1985, 30, false, "Old"), EveryMonth(1, 1, 1986, 500, true, "Food")});
    // Marks Old as deleted once its budget is written and before the export, which then gives that
    // budget no rule.
    WriteRecord(data.dir / "GROUP1.dat", 6, {'D', 'E', 'L', 'E', 'T', 'E', 'D', ' ', ' ', ' ',
                                             ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '});
    result = data.Export();
    Disk disk(Drives{data.dir.path(), {}});
    DataFiles files(disk);
    // Account 0 stands for all accounts together, which is what hledger sums by account name.
    year = ReadYear(files, 1985, 0);
  }

  std::filesystem::path Budgets() const { return BudgetPathFor(data.Journal()); }
  std::map<std::string, std::vector<BudgetCell>> Report(const std::string& more = "") {
    return HledgerBudget({data.Journal(), Budgets()},
                         "-M -b 1985-01-01 -e 1986-01-01 " + more + " Expenses");
  }

  ExportData data;
  ExportResult result;
  YearFigures year;
};

TEST_F(ExportBudgets, HledgersBudgetReportShowsEveryCellOfTheMonthViewOfAllAccounts) {
  SKIP_WITHOUT("hledger");
  const auto report = Report();
  ASSERT_EQ(year.lines.size(), 3u);  // Food, Fun, Rent; Old is orphaned, Gifts unbudgeted
  for (const BudgetLine& line : year.lines) {
    const std::string account = "Expenses:" + line.ledger_name;
    ASSERT_EQ(report.count(account), 1u) << account;
    const std::vector<BudgetCell>& cells = report.at(account);
    ASSERT_EQ(cells.size(), 12u) << account;
    for (int m = 0; m < kMonths; ++m) {
      EXPECT_EQ(CentsOf(cells[m].actual), line.months[m].spent) << account << " month " << m + 1;
      EXPECT_EQ(CentsOf(cells[m].budget), line.months[m].budget) << account << " month " << m + 1;
    }
  }
  // The whole: every group's spending, the unbudgeted too, against all budgets.
  const std::vector<BudgetCell>& all = report.at("Expenses");
  Cents unbudgeted_seen = 0;
  for (int m = 0; m < kMonths; ++m) {
    EXPECT_EQ(CentsOf(all[m].actual), year.totals[m].spent) << "month " << m + 1;
    EXPECT_EQ(CentsOf(all[m].budget), year.totals[m].budget) << "month " << m + 1;
    // What the budgeted groups do not account for: the entries of group 0, of Gifts and of Old,
    // which have no line in the year.
    Cents budgeted = 0;
    for (const BudgetLine& line : year.lines) budgeted += line.months[m].spent;
    EXPECT_EQ(CentsOf(all[m].actual) - budgeted, year.unbudgeted[m]) << "month " << m + 1;
    unbudgeted_seen += year.unbudgeted[m];
  }
  // Without this the check of the unbudgeted months would also pass with nothing but zeros.
  EXPECT_GT(unbudgeted_seen, 0);
}

TEST_F(ExportBudgets, CumulativeBudgetLessCumulativeSpendingIsWhatRolloverLeaves) {
  SKIP_WITHOUT("hledger");
  const auto report = Report("--cumulative");
  // Food rolls over in both accounts; some months over budget, some under.
  const BudgetLine& food = year.lines[0];
  ASSERT_EQ(food.ledger_name, "Food");
  bool over = false, under = false;
  for (int m = 0; m < kMonths; ++m) {
    const BudgetCell& cell = report.at("Expenses:Food")[m];
    // Cells run on from January, so the difference is the carried amount. January: 500 - 326.51
    // leaves 173.49. February, with the feast: 1000 budgeted less 326.51 + 1323.02 spent leaves
    // -649.53.
    EXPECT_EQ(CentsOf(cell.budget) - CentsOf(cell.actual), food.months[m].left) << m + 1;
    over = over || food.months[m].left < 0;
    under = under || food.months[m].left > 0;
  }
  EXPECT_TRUE(over && under);
}

TEST_F(ExportBudgets, TheRulesAreVirtualAStretchOfMonthsEachAndDeclareTheirAccounts) {
  ASSERT_EQ(result.written[2], Budgets());
  const std::string text = data.dir.Read("tallywix.budget.journal");
  // Budgets of one name are added over the accounts, 400 + 100 through June and 450 + 100 after,
  // and a new rule starts where the sum changes. The date after `to` is excluded. Parentheses make
  // a posting virtual, so it needs no balancing account.
  for (const char* rule : {
           "~ monthly from 1985-01-01 to 1985-07-01  Food budget\n"
           "    (Expenses:Food)                          $500.00\n",
           "~ monthly from 1985-07-01 to 1986-01-01  Food budget\n"
           "    (Expenses:Food)                          $550.00\n",
           "~ monthly from 1986-01-01 to 1987-01-01  Food budget\n",
           "~ monthly from 1985-03-01 to 1985-04-01  Fun budget\n"
           "    (Expenses:Fun)                             $0.00\n",
           "~ monthly from 1985-04-01 to 1986-01-01  Fun budget\n",
           "~ monthly from 1985-01-01 to 1986-01-01  Rent budget\n"
           "    (Expenses:Rent)                          $750.00\n",
           "\ncommodity $\naccount Expenses:Food\naccount Expenses:Fun\naccount Expenses:Rent\n\n",
       })
    EXPECT_NE(text.find(rule), std::string::npos) << rule << "\n" << text;
  EXPECT_EQ(text.find("Old"), std::string::npos);
  EXPECT_EQ(text.find("Unassigned"), std::string::npos);
}

TEST_F(ExportBudgets, LoadingTheBudgetsMovesNoCheckingBalanceAndPassesTheStrictChecks) {
  SKIP_WITHOUT("hledger");
  const std::string forecast = "--forecast=1985-01-01..1987-01-01 Assets";
  // A forecast turns the budget rules into transactions. As these post to Expenses alone, the
  // Assets balances must be the same with and without the file.
  EXPECT_EQ(HledgerBalances({data.Journal(), Budgets()}, forecast),
            HledgerBalances({data.Journal()}, forecast));
  // Starts as a failure, so a status that is never set cannot pass. The file is checked alone and
  // must declare its own commodity and accounts.
  int status = -1;
  const std::string output =
      RunCommand("hledger -f " + ShellQuoted(Budgets().string()) +
                     " --forecast=1985-01-01..1987-01-01 check --strict 2>&1",
                 &status);
  EXPECT_EQ(status, 0) << output;
}

TEST(ExportBudgetFile, ADamagedBudgetFileIsANoteAndWritesNoBudgetsJournal) {
  ExportData data;
  data.dir.Write("BUDGET.DAT", "not a budget file");
  // Damage is reported in the notes instead of thrown, so Export returns and the rest of the files
  // can be checked.
  const ExportResult result = data.Export();
  EXPECT_FALSE(std::filesystem::exists(BudgetPathFor(data.Journal())));
  bool noted = false;
  for (const std::string& note : result.notes)
    noted = noted || note.starts_with("BUDGET.DAT is cut short");
  EXPECT_TRUE(noted);
  // Its CSV is there all the same, as the dump shows it.
  EXPECT_TRUE(std::filesystem::exists(data.dir / "csv" / "budget.csv"));
  // Without a budget file there is no budgets journal, and no note of it.
  ExportData none;
  EXPECT_FALSE(std::filesystem::exists(BudgetPathFor(none.Journal())));
  for (const std::string& note : none.Export().notes)
    EXPECT_EQ(note.find("BUDGET"), std::string::npos) << note;
}

}  // namespace
}  // namespace tw::test
