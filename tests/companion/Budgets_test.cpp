// plot510's budgets: set by the form (twelve amounts by M), filled from
// history, the month and the year on the screen and on the printer, groups
// renamed and deleted, all accounts by name, and a damaged budget file.

#include <gtest/gtest.h>

#include <fstream>

#include "budget/BudgetFile.h"
#include "budget/BudgetFixture.h"
#include "companion/CompanionScenario.h"

namespace tw::test {
namespace {

constexpr const char* kToday = "06-15-1985";

// An amount typed over the whole of its slot, which moves the cursor on
// to the next.
std::string Typed(const std::string& amount) {
  return amount + std::string(10 - amount.size(), ' ');
}

class Budgets : public ::testing::Test {
 protected:
  void SetUp() override {
    StartCompanionData(sc.dir.path(), {"Food", "Rent", "Fun"});
    std::ofstream(sc.File("account.tw")) << "Joint\r\nSavings\r\n";
  }
  // plot510 from its menu: the budgets' row, then `keys`.
  void Run(const std::string& keys) {
    sc.Type("2{Enter}" + keys);
    RunPlot510(sc);
  }
  BudgetBook Book() { return ReadBudgets(sc.s.files); }

  Scenario sc{{}, kToday};
};

TEST_F(Budgets, SetByTheFormAndShownForTheMonthOverBudgetHighlighted) {
  AddEntries(sc.File("check1.dat"),
             {Spent(5, 450, 1), Spent(6, 380.25, 1), Spent(6, 700, 2), Spent(6, 20, 3)});
  // Set: Food 400 with rollover, Rent 750; then the month of June.
  // A slot typed full moves on to the next one.
  Run("3{Enter}{Enter}" + Typed("400") + "Y" + Typed("750") + "{Enter}x{Esc}1{Enter}{Enter}");
  BudgetBook book = Book();
  ASSERT_EQ(book.budgets.size(), 2u);
  EXPECT_EQ(book.Find(1, 1, 1985)->amounts[6], 40000);
  EXPECT_TRUE(book.Find(1, 1, 1985)->rollover);
  EXPECT_EQ(book.Find(1, 2, 1985)->amounts[0], 75000);
  EXPECT_FALSE(book.Find(1, 2, 1985)->rollover);

  EXPECT_EQ(sc.Text(4, 2, 38), "BUDGET FOR JUNE 1985, ACCOUNT 1: Joint");
  EXPECT_EQ(sc.Row(5).substr(1, 78),
            "No Group                    Budget    Carried  Available      Spent       Left");
  // January to April leave 1600.00, May's 450.00 another 1550.00 behind.
  EXPECT_EQ(sc.Row(7).substr(1, 78),
            " 1 Food                     400.00    1550.00    1950.00     380.25    1569.75");
  EXPECT_EQ(sc.Row(8).substr(1, 78),
            " 2 Rent                     750.00       0.00     750.00     700.00      50.00");
  EXPECT_EQ(sc.Row(9).substr(1, 67),
            "   Unbudgeted                                                 20.00");
  EXPECT_EQ(sc.Row(11).substr(1, 78),
            "   Total                   1150.00    1550.00    2700.00    1100.25    1599.75");
  EXPECT_EQ(sc.At(7, 10).bg, 0);  // nothing over budget
}

TEST_F(Budgets, OverspendingIsHighlightedOnTheScreenUnlessASurplusCoversIt) {
  AddEntries(sc.File("check1.dat"), {Spent(5, 130, 1)});
  const std::string may = "1{Enter}{Tab}{Tab} 5{Enter}";
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 100, false)});
  Run(may);
  EXPECT_EQ(sc.Row(7).substr(1, 78),
            " 1 Food                     100.00       0.00     100.00     130.00     -30.00");
  for (int col : {2, 40, 79}) {
    EXPECT_EQ(sc.At(7, col).fg, 0) << col;
    EXPECT_EQ(sc.At(7, col).bg, 15) << col;
  }
  EXPECT_EQ(sc.At(8, 5).bg, 0);    // the unbudgeted line
  EXPECT_EQ(sc.At(10, 5).bg, 15);  // the total, over too

  // With rollover, January to April left 400.00 for May.
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 100, true)});
  Run(may);
  EXPECT_EQ(sc.Row(7).substr(1, 78),
            " 1 Food                     100.00     400.00     500.00     130.00     370.00");
  EXPECT_EQ(sc.At(7, 2).bg, 0);
}

}  // namespace
}  // namespace tw::test
