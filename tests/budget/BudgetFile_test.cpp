// BUDGET.DAT: budgets saved whole and read back, free records taken again,
// and a damaged or cut-short file refused without a write.

#include "budget/BudgetFile.h"

#include <gtest/gtest.h>

#include "budget/BudgetFixture.h"

namespace tw::test {
namespace {

// Saves and reads BUDGET.DAT through SaveBudgets and ReadBudgets and compares its bytes with
// records encoded by the fixture. Records have a fixed length and one of zero bytes is free, so a
// removal leaves the others in place. A missing file reads as an empty book, while a damaged one
// makes both calls throw BudgetError and stays as it was.
TEST(BudgetFile, AMissingFileHoldsNoBudgetsAndReadingMakesNone) {
  Scenario sc;
  EXPECT_TRUE(ReadBudgets(sc.s.files).budgets.empty());
  EXPECT_FALSE(std::filesystem::exists(sc.File("BUDGET.DAT")));
}

TEST(BudgetFile, SavedBudgetsReadBackAndARemovedOnesRecordIsTakenAgain) {
  Scenario sc;
  Budget food = EveryMonth(1, 1, 1985, 400, true, "Food");
  Budget rent = EveryMonth(2, 7, 1985, 750.5);
  rent.amounts[11] = 0;
  // Each element is one change: a budget to save, or with true after it, as further down, a budget
  // to remove.
  SaveBudgets(sc.s.files, {{food}, {rent}});
  EXPECT_EQ(sc.dir.Read("BUDGET.DAT"), BudgetBytes(food) + BudgetBytes(rent));

  BudgetBook book = ReadBudgets(sc.s.files);
  ASSERT_EQ(book.budgets.size(), 2u);
  EXPECT_EQ(book.Find(2, 7, 1985)->amounts[0], 75050);
  EXPECT_EQ(book.Find(2, 7, 1985)->amounts[11], 0);
  EXPECT_TRUE(book.Find(1, 1, 1985)->rollover);
  EXPECT_EQ(book.Find(1, 1, 1986), nullptr);

  // Removed: its record freed; the next new budget takes it, the file keeps its length.
  SaveBudgets(sc.s.files, {{food, true}});
  EXPECT_EQ(sc.dir.Read("BUDGET.DAT"), std::string(kBudgetRecordLength, '\0') + BudgetBytes(rent));
  Budget next_year = EveryMonth(1, 1, 1986, 410);
  SaveBudgets(sc.s.files, {{next_year}});
  EXPECT_EQ(sc.dir.Read("BUDGET.DAT"), BudgetBytes(next_year) + BudgetBytes(rent));
}

TEST(BudgetFile, ADamagedOrCutShortFileIsRefusedAndNeverWritten) {
  Budget good = EveryMonth(1, 1, 1985, 400);
  // The budget is passed by value, so each case starts from the good one, and encoding lets values
  // out of range through to the file.
  auto with = [](Budget budget, auto change) {
    change(budget);
    return BudgetBytes(budget);
  };
  // These two cases are patched in the bytes: a bool cannot produce an X, and the second needs a
  // free record with one name byte set.
  std::string bad_mark = BudgetBytes(good);
  bad_mark[budget_field::kRollover] = 'X';
  std::string stray = std::string(kBudgetRecordLength, '\0');
  stray[budget_field::kName] = 'F';
  const struct {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"cut short", BudgetBytes(good) + "xx", "BUDGET.DAT is cut short"},
      {"account 11", with(good, [](Budget& b) { b.account = 11; }), "record 1 holds account 11"},
      {"group 0", with(good, [](Budget& b) { b.group = 0; }), "record 1 holds group 0"},
      {"group 100", with(good, [](Budget& b) { b.group = 100; }), "record 1 holds group 100"},
      {"the year 2000", with(good, [](Budget& b) { b.year = 2000; }), "record 1 holds year 2000"},
      {"a rollover mark", bad_mark, "neither Y nor N"},
      {"a negative amount", with(good, [](Budget& b) { b.amounts[3] = -1; }),
       "an amount outside 0 to 999,999.99"},
      {"too large an amount", with(good, [](Budget& b) { b.amounts[3] = kLargestBudget + 1; }),
       "an amount outside 0 to 999,999.99"},
      {"a free record that is not empty", stray, "record 1 holds account 0 with a budget"},
      {"a second budget", BudgetBytes(good) + BudgetBytes(good),
       "record 2 holds a second budget of account 1, group 1 for 1985"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario sc;
    sc.dir.Write("BUDGET.DAT", c.bytes);
    try {
      ReadBudgets(sc.s.files);
      ADD_FAILURE() << "read";
    } catch (const BudgetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // The budget saved here is valid and for another account, so the refusal can come only from
    // what the file already holds.
    EXPECT_THROW(SaveBudgets(sc.s.files, {{EveryMonth(3, 3, 1985, 1)}}), BudgetError);
    EXPECT_EQ(sc.dir.Read("BUDGET.DAT"), c.bytes);
    // No temporary or backup file may be left beside it.
    EXPECT_EQ(sc.dir.Names(), std::set<std::string>{"BUDGET.DAT"});
  }
}

}  // namespace
}  // namespace tw::test
