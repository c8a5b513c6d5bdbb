// What the forecast reads of a data set, and what it leaves out.

#include "forecast/Schedule.h"

#include <gtest/gtest.h>

#include "forecast/ForecastFixture.h"
#include "store/ErrorOf.h"

namespace tw::test {
namespace {

// Each bad item breaks one rule and must be named with its reason. The Z entry is dropped without
// a mention, in neither list. Bills are reported one record higher than their place, the first in
// record 2, while income records count from 1.
TEST(Schedule, LeavesOutWhatNoCalendarOrAccountHoldsAndNamesItsRecord) {
  ForecastData data;
  data.Bills({
      UnpaidBill(13, 1, 27, 10, "Month 13"),
      UnpaidBill(1, 0, 27, 11, "Day 0"),
      UnpaidBill(1, 5, 27, 12, "Account 11", 11),
      UnpaidBill(1, 5, 27, 13, "Odd repeat", 1, 'X'),
      MakeEntry('Z', 1, 5, 99, 14, "Paid", 1),
      MakeEntry('C', 1, 5, 27, 15, "A check", 1),
      UnpaidBill(1, 5, 27, 16, "Kept"),
  });
  // Feb 30 is kept: a day up to 31 is accepted in any month, while month 0 is refused.
  data.Incomes({Income(2, 30, 27, 20, "Feb 30"), Income(0, 1, 27, 21, "Month 0"),
                Income(1, 1, 27, 22, "Account 0", 0)});
  const Schedule schedule = data.Read();
  std::vector<std::string> left_out;
  for (const LeftOutItem& item : schedule.left_out)
    left_out.push_back(item.file + " " + std::to_string(item.record) + " " + item.payee + ": " +
                       item.why);
  EXPECT_EQ(left_out, (std::vector<std::string>{
                          "unpaid.dat 2 Month 13: no such date",
                          "unpaid.dat 3 Day 0: no such date",
                          "unpaid.dat 4 Account 11: no such checking account",
                          "unpaid.dat 5 Odd repeat: no such repeat",
                          "unpaid.dat 7 A check: no unpaid bill",
                          "INCOME.DAT 2 Month 0: no such date",
                          "INCOME.DAT 3 Account 0: no such checking account",
                      }));
  ASSERT_EQ(schedule.items.size(), 2u);
  // The number counts all the stored entries before it, also those left out and the Z entry, so
  // the seventh bill stays 7.
  EXPECT_EQ(schedule.items[0].payee, "Kept");
  EXPECT_EQ(schedule.items[0].number, 7);  // bill 7, record 8
  EXPECT_EQ(schedule.items[1].payee, "Feb 30");
  EXPECT_EQ(schedule.items[1].number, 1);
}

TEST(Schedule, TakesTheStoredBalanceAndMinimumOfEachAccount) {
  ForecastData data;
  data.Balance(3, 123.45, 100);
  // An account without its check file is marked as not present; the read itself still succeeds.
  std::filesystem::remove(data.dir / CheckFileName(4));
  const Schedule schedule = data.Read();
  EXPECT_TRUE(schedule.accounts[3].present);
  EXPECT_DOUBLE_EQ(schedule.accounts[3].balance, 123.45);
  EXPECT_EQ(schedule.accounts[3].minimum, 100);
  EXPECT_FALSE(schedule.accounts[4].present);
}

TEST(Schedule, WithoutAnIncomeFileHoldsTheBillsAndMakesNoFile) {
  ForecastData data;
  data.Bills({UnpaidBill(1, 5, 27, 16, "Kept")});
  // Taken after the bills are written, so the comparison below shows only what the read does to
  // the directory.
  const auto names = data.dir.Names();
  EXPECT_EQ(data.Read().items.size(), 1u);
  EXPECT_EQ(data.dir.Names(), names);
}

TEST(Schedule, ADamagedIncomeFileIsRefused) {
  ForecastData data;
  data.Incomes({Income(1, 1, 27, 22, "Salary")});
  // The three extra bytes leave the stored income whole, yet the read refuses the file with an
  // error and does not return that one record.
  data.dir.Write(kIncomeFile, data.dir.Read(kIncomeFile) + "cut");
  EXPECT_EQ(tw::testing::ErrorOf([&] { data.Read(); }), err::kBadRecordNumber);
}

}  // namespace
}  // namespace tw::test
