// The figures of a budget year: what counts as spending, the rollover of
// what is left (overspending and surplus alike) through the year, the
// unbudgeted spending, groups renamed and deleted, all accounts by name.

#include "budget/BudgetFigures.h"

#include <gtest/gtest.h>

#include "budget/BudgetFixture.h"

namespace tw::test {
namespace {

// Checks the cents behind the budget views as ReadYear returns them, without the command's text.
// Each test writes names, budgets and entries, has the year read, and compares its lines, totals,
// unbudgeted spending and orphans. ReadYear works from the files, so the writing has to come
// before the call. Months are indexed from 0, so months[5] is June.
class BudgetFigures : public ::testing::Test {
 protected:
  void SetUp() override {
    StartDataFiles(sc.dir.path());
    AddNames(sc.File("GROUP1.dat"), {"Food", "Rent", "Fun"});
  }
  // Account 0 asks for all accounts together.
  YearFigures Year(int account = 1, int year = 1985) { return ReadYear(sc.s.files, year, account); }
  Scenario sc;
};

// Month by month: budget, carried, available, spent, left.
using Row = std::array<Cents, 5>;
Row RowOf(const MonthFigures& f) {
  return {f.budget, f.carried, f.available, f.spent, f.left};
}

TEST_F(BudgetFigures, RolloverCarriesOverspendingAndSurplusIntoTheNextMonths) {
  // $100 a month: January overspent by 30, February 50 under, March 40 over.
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 100, true), EveryMonth(1, 2, 1985, 100, false)});
  std::vector<EntryRecord> entries;
  // Both groups get the same budget and the same spending, so their lines can differ only through
  // rollover. March's 120.00 is split between types W and P, and both must count.
  for (int group : {1, 2}) {
    entries.push_back(Spent(1, 130, group));
    entries.push_back(Spent(2, 50, group));
    entries.push_back(Spent(3, 60, group, 'W'));
    entries.push_back(Spent(3, 60, group, 'P'));
  }
  AddEntries(sc.File("check1.dat"), entries);
  const YearFigures year = Year();
  ASSERT_EQ(year.lines.size(), 2u);
  const auto& rolled = year.lines[0].months;
  EXPECT_EQ(RowOf(rolled[0]), (Row{10000, 0, 10000, 13000, -3000}));
  EXPECT_EQ(RowOf(rolled[1]), (Row{10000, -3000, 7000, 5000, 2000}));
  EXPECT_EQ(RowOf(rolled[2]), (Row{10000, 2000, 12000, 12000, 0}));
  EXPECT_EQ(RowOf(rolled[3]), (Row{10000, 0, 10000, 0, 10000}));
  // April to November go unspent, eight months of 100.00, so December starts with 80000 carried.
  EXPECT_EQ(RowOf(rolled[11]), (Row{10000, 80000, 90000, 0, 90000}));
  EXPECT_TRUE(rolled[0].over());
  EXPECT_FALSE(rolled[2].over());  // spent to the cent: nothing left, nothing over
  const auto& alone = year.lines[1].months;
  EXPECT_EQ(RowOf(alone[1]), (Row{10000, 0, 10000, 5000, 5000}));
  // February's 5000 left is dropped without rollover, so March ends at -2000 where the other line
  // came to 0.
  EXPECT_EQ(RowOf(alone[2]), (Row{10000, 0, 10000, 12000, -2000}));
  EXPECT_EQ(year.lines[1].name, "Rent");
}

TEST_F(BudgetFigures, EachYearStartsAgainInJanuary) {
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 100, true), EveryMonth(1, 1, 1986, 100, true)});
  AddEntries(sc.File("check1.dat"), {Spent(12, 250, 1), MakeEntry('C', 1, 2, 86, 20, "", 1, 1)});
  // Twelve months of 100.00 less 250.00 leave 950.00 in December 1985, yet January 1986 carries 0
  // although both years have rollover on.
  EXPECT_EQ(Year(1, 1985).lines[0].months[11].left, 120000 - 25000);
  EXPECT_EQ(RowOf(Year(1, 1986).lines[0].months[0]), (Row{10000, 0, 10000, 2000, 8000}));
}

TEST_F(BudgetFigures, SpendingIsWhatTheSummaryOfPurchasesCountsInTheMonth) {
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 500)});
  // Types C, P and W count: 1.10 + 2.20 + 3.30 + 0.40 = 7.00. The 0.40 is dated June 31, so a day
  // up to 31 is taken whatever the month's length, while day 0, day 32, month 13 and another year
  // are left out. Those entries are 1000.00 each, so a wrongly counted one cannot go unnoticed.
  AddEntries(sc.File("check1.dat"), {
                                        Spent(6, 1.10, 1, 'C'),
                                        Spent(6, 2.20, 1, 'P'),
                                        Spent(6, 3.30, 1, 'W'),
                                        Spent(6, 1000, 1, 'Z'),  // deleted
                                        Spent(6, 1000, 1, 'D'),
                                        Spent(6, 1000, 1, 'I'),
                                        Spent(6, 1000, 1, 'T'),
                                        Spent(6, 1000, 1, 'U'),  // a bill not paid yet
                                        MakeEntry('C', 6, 31, 85, 0.40, "", 1, 7),
                                        MakeEntry('C', 6, 0, 85, 1000, "", 1, 8),
                                        MakeEntry('C', 6, 32, 85, 1000, "", 1, 9),
                                        MakeEntry('C', 6, 1, 84, 1000, "", 1, 10),
                                        MakeEntry('C', 13, 1, 85, 1000, "", 1, 11),
                                    });
  const YearFigures year = Year();
  EXPECT_EQ(year.lines[0].months[5].spent, 700);
  EXPECT_EQ(year.totals[5].spent, 700);
  // An entry with an impossible date must not slide into a neighbouring month either, such as June
  // 32 into July.
  for (int m = 0; m < kMonths; ++m)
    if (m != 5) {
      EXPECT_EQ(year.totals[m].spent, 0) << m;
    }
}

TEST_F(BudgetFigures, UnbudgetedSpendingMakesTheLinesAddUpToTheWholeMonth) {
  AddNames(sc.File("GROUP1.dat"), {"Old"});  // group 4, deleted below
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 100), EveryMonth(1, 4, 1985, 50, false, "Old")});
  AddEntries(sc.File("check1.dat"),
             {Spent(3, 40, 1), Spent(3, 5, 0), Spent(3, 6, 2), Spent(3, 7, 4), Spent(3, 8, 150)});
  // A deleted group keeps its record, overwritten with the mark and blanks to the full length, so
  // later groups keep their numbers. Record 6 is group 4.
  std::vector<std::uint8_t> deleted(kNameRecordLength, ' ');
  const std::string mark = "DELETED";
  std::copy(mark.begin(), mark.end(), deleted.begin());
  WriteRecord(sc.File("GROUP1.dat"), 6, deleted);

  const YearFigures year = Year();
  ASSERT_EQ(year.lines.size(), 1u);
  EXPECT_EQ(year.lines[0].months[2].spent, 4000);
  // No group, a group without a budget, the deleted group's, a number no group has.
  EXPECT_EQ(year.unbudgeted[2], 500 + 600 + 700 + 800);
  // The orphaned budget of 50.00 is left out of the total, but the 7.00 spent in its group counts:
  // 40.00 + 26.00 = 66.00 spent of 100.00.
  EXPECT_EQ(RowOf(year.totals[2]), (Row{10000, 0, 10000, 6600, 3400}));
  ASSERT_EQ(year.orphans.size(), 1u);
  EXPECT_EQ(year.orphans[0].group, 4);
  EXPECT_EQ(year.orphans[0].name.substr(0, 3), "Old");
}

TEST_F(BudgetFigures, ARenamedGroupKeepsItsBudget) {
  // A budget belongs to its group by account and number. The name saved with it is only a copy, so
  // after the renaming the line shows the new name and the budget is no orphan.
  WriteBudgets(sc.dir, {EveryMonth(1, 2, 1985, 700, false, "Rent")});
  std::string name = "Housing";
  name.resize(kNameRecordLength, ' ');
  WriteRecord(sc.File("GROUP1.dat"), 4, std::vector<std::uint8_t>(name.begin(), name.end()));
  AddEntries(sc.File("check1.dat"), {Spent(1, 700, 2)});
  const YearFigures year = Year();
  ASSERT_EQ(year.lines.size(), 1u);
  EXPECT_EQ(year.lines[0].name, "Housing");
  EXPECT_EQ(year.lines[0].months[0].left, 0);
  EXPECT_TRUE(year.orphans.empty());
}

TEST_F(BudgetFigures, AllAccountsAddUpTheGroupsOfOneNameAsTheJournalMergesThem) {
  AddNames(sc.File("GROUP2.dat"), {"Rent", "Food", "Food"});  // two "Food"s: Food 2 and Food 3
  AddNames(sc.File("GROUP3.dat"), {"Fun  Times"});
  AddNames(sc.File("GROUP1.dat"), {"Fun Times"});  // group 4: one blank less, the same account
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 100, true), EveryMonth(2, 1, 1985, 700),
                        EveryMonth(1, 2, 1985, 800), EveryMonth(2, 2, 1985, 10),
                        EveryMonth(3, 1, 1985, 5), EveryMonth(1, 4, 1985, 6)});
  AddEntries(sc.File("check1.dat"), {Spent(1, 150, 1), Spent(1, 800, 2), Spent(1, 6, 4)});
  AddEntries(sc.File("check2.dat"), {Spent(1, 600, 1), Spent(1, 12, 2), Spent(1, 3, 3)});
  AddEntries(sc.File("check3.dat"), {Spent(1, 4, 1)});

  const YearFigures all = Year(0);
  std::vector<std::string> names;
  for (const BudgetLine& line : all.lines) names.push_back(line.name);
  // In the order of the journal's names: "Food", "Food 2", "Fun Times", "Rent".
  EXPECT_EQ(names, (std::vector<std::string>{"Food", "Food", "Fun Times", "Rent"}));
  // Account 1's Food stands alone: account 2 has that name twice, so its groups go as Food 2 and
  // Food 3 and do not merge with it.
  EXPECT_EQ(RowOf(all.lines[0].months[0]), (Row{10000, 0, 10000, 15000, -5000}));
  EXPECT_EQ(RowOf(all.lines[1].months[0]), (Row{1000, 0, 1000, 1200, -200}));
  EXPECT_EQ(RowOf(all.lines[2].months[0]), (Row{1100, 0, 1100, 1000, 100}));
  EXPECT_EQ(RowOf(all.lines[3].months[0]), (Row{150000, 0, 150000, 140000, 10000}));
  // A merged line has no single group number; Rent is group 2 in account 1 and group 1 in account
  // 2.
  EXPECT_EQ(all.lines[3].group, 0);
  // Rollover goes by each account's budget: only account 1's Food carries.
  EXPECT_EQ(all.lines[0].months[1].carried, -5000);
  // Rent has 10000 left in January, but neither of its budgets rolls over.
  EXPECT_EQ(all.lines[3].months[1].carried, 0);
  EXPECT_EQ(all.unbudgeted[0], 300);  // account 2's group 3, "Food 3"
  EXPECT_EQ(all.totals[0].spent, 15000 + 80000 + 600 + 60000 + 1200 + 300 + 400);
}

}  // namespace
}  // namespace tw::test
