// The projected balance of one account: today's stored balance, then each
// bill and income of the account, the lowest balance and the bills that
// take it below the minimum.

#include "forecast/Projection.h"

#include <gtest/gtest.h>

#include "forecast/ForecastFixture.h"

namespace tw::test {
namespace {

// Account 1 has a minimum of 500, account 2 has a balance but no minimum, and account 3 is given
// nothing, so the tests can tell the three situations apart by account number.
class Projection : public ::testing::Test {
 protected:
  void SetUp() override {
    data.Balance(1, 1000.00, 500);
    data.Balance(2, 50.00);
    data.Bills({
        UnpaidBill(1, 31, 27, 100.00, "Phone", 1, 'M'),
        UnpaidBill(1, 25, 27, 700.00, "Rent", 1, 'N'),
        UnpaidBill(1, 20, 27, 80.00, "Gym", 2, 'M'),
        UnpaidBill(11, 20, 26, 10.00, "Paper", 1, 'M'),
    });
    data.Incomes({Income(2, 1, 27, 600.00, "Salary", 1), Income(1, 1, 27, 40.00, "Rent in", 2)});
    // The schedule holds what was read at this moment; a test that changes the data afterwards has
    // to read it again.
    schedule = data.Read();
  }

  ForecastData data;
  Schedule schedule;
  const int today = DayNumberOf(2027, 1, 15);
};

TEST_F(Projection, RunsFromTheStoredBalanceThroughEachBillAndIncome) {
  // Thirty-one days from 1/15 end on 2/15, before the next Paper on 2/20 and Phone on 2/28, so
  // each bill's later payments stay out.
  const Forecast forecast = ForecastOf(schedule, 1, today, 31);
  struct Line {
    std::string payee, date;
    double balance;
    bool below;
  };
  std::vector<Line> lines;
  for (const ForecastLine& line : forecast.lines)
    lines.push_back(
        {line.due.item->payee, IsoOf(line.due.counting_day), line.balance, line.below_minimum});
  // Each balance follows from the one before: 1000 less three times 10 is 970, less 700 is 270,
  // less 100 is 170, plus 600 is 770. Only 270 and 170 lie under the minimum of 500.
  const std::vector<Line> expected = {
      {"Paper", "2027-01-15", 990.00, false},  // due 11/20 and 12/20: both counting today
      {"Paper", "2027-01-15", 980.00, false},  {"Paper", "2027-01-20", 970.00, false},
      {"Rent", "2027-01-25", 270.00, true},    {"Phone", "2027-01-31", 170.00, true},
      {"Salary", "2027-02-01", 770.00, false},
  };
  // An assertion, since the loop indexes both lists by the same number.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].payee, expected[i].payee) << i;
    EXPECT_EQ(lines[i].date, expected[i].date) << i;
    EXPECT_DOUBLE_EQ(lines[i].balance, expected[i].balance) << i;
    EXPECT_EQ(lines[i].below, expected[i].below) << i;
  }
  // The overdue payments count today but are not taken off this figure; they show first in the
  // lines.
  EXPECT_DOUBLE_EQ(forecast.balance_today, 1000.00);
  // The line keeps the day the bill was really due, though it counts on 1/15.
  EXPECT_EQ(IsoOf(forecast.lines[0].due.due_day), "2026-11-20");
  // The low point is Phone on 1/31, a day before the salary lifts the balance again.
  EXPECT_DOUBLE_EQ(forecast.lowest, 170.00);
  EXPECT_EQ(IsoOf(forecast.lowest_day), "2027-01-31");
  EXPECT_TRUE(forecast.lowest_below);
}

TEST_F(Projection, KeepsEachAccountToItsOwnBillsAndIncome) {
  const Forecast forecast = ForecastOf(schedule, 2, today, 31);
  ASSERT_EQ(forecast.lines.size(), 2u);
  EXPECT_EQ(forecast.lines[0].due.item->payee, "Gym");
  // Gym takes 80 from the 50 stored, and Rent in adds 40 on 2/1, which gives 10.
  EXPECT_DOUBLE_EQ(forecast.lines[0].balance, -30.00);
  EXPECT_TRUE(forecast.lines[0].below_minimum);  // below zero, without a minimum
  EXPECT_EQ(forecast.lines[1].due.item->payee, "Rent in");
  EXPECT_DOUBLE_EQ(forecast.lines[1].balance, 10.00);
  EXPECT_DOUBLE_EQ(forecast.lowest, -30.00);
  EXPECT_EQ(IsoOf(forecast.lowest_day), "2027-01-20");
}

TEST_F(Projection, TheLowestBalanceIsTodaysWhenNothingLowersIt) {
  // With no lines the low point falls on today itself, and a balance of 0 is not below a minimum
  // of 0.
  const Forecast forecast = ForecastOf(schedule, 3, today, 90);
  EXPECT_TRUE(forecast.lines.empty());
  EXPECT_DOUBLE_EQ(forecast.lowest, 0);
  EXPECT_EQ(forecast.lowest_day, today);
  EXPECT_FALSE(forecast.lowest_below);
}

// The comparison is made on the amount rounded to cents: 499.996 rounds to 500.00 and passes,
// 499.99 stays a cent short.
TEST(ProjectionMinimum, ABalanceShownAsTheMinimumIsNotBelowIt) {
  Forecast forecast;
  forecast.minimum = 500;
  EXPECT_FALSE(BelowMinimum(forecast, 500.004));
  EXPECT_FALSE(BelowMinimum(forecast, 499.996));  // shows as $500.00
  EXPECT_TRUE(BelowMinimum(forecast, 499.99));
  forecast.minimum = 0;
  EXPECT_FALSE(BelowMinimum(forecast, 0));
  EXPECT_TRUE(BelowMinimum(forecast, -0.01));
}

TEST_F(Projection, DailyLowsHoldTheLowestBalanceOfEachDay) {
  const Forecast forecast = ForecastOf(schedule, 1, today, 17);
  const std::vector<double> days = DailyLows(forecast);
  // Today and the 17 days after it make 18 values, so the index is the number of days after 1/15.
  ASSERT_EQ(days.size(), 18u);
  EXPECT_DOUBLE_EQ(days[0], 980.00);   // 1/15, after the overdue payments
  EXPECT_DOUBLE_EQ(days[4], 980.00);   // 1/19
  EXPECT_DOUBLE_EQ(days[5], 970.00);   // 1/20
  EXPECT_DOUBLE_EQ(days[10], 270.00);  // 1/25
  EXPECT_DOUBLE_EQ(days[16], 170.00);  // 1/31
  EXPECT_DOUBLE_EQ(days[17], 170.00);  // 2/1 starts so; the salary comes in that day

  // A bill and an income on one day: the bill comes first, and shows.
  data.Incomes({Income(2, 1, 27, 600.00, "Salary", 1), Income(1, 20, 27, 40.00, "Rent in", 2)});
  // Without this second read the income moved to 1/20 would not reach the forecast.
  schedule = data.Read();
  const Forecast second = ForecastOf(schedule, 2, today, 6);
  EXPECT_DOUBLE_EQ(DailyLows(second)[5], -30.00);  // 1/20: 50 - 80, then 40 in
  // The last line shows the balance after both, 10, while the day's low keeps the -30 in between.
  EXPECT_DOUBLE_EQ(second.lines.back().balance, 10.00);
}

}  // namespace
}  // namespace tw::test
