// The days bills and expected income fall due: the bills' one next-date
// rule, a day the month lacks on its last day, income only from today.

#include "forecast/Occurrences.h"

#include <gtest/gtest.h>

#include "forecast/ForecastFixture.h"

namespace tw::test {
namespace {

// Bills and income alike get their dates from an unpaid bill of account 1 for 10; only the kind
// tells them apart. The year is given as its two digits, so 27 is 2027.
Scheduled Item(ScheduledKind kind, int month, int day, int year, char repeat) {
  Scheduled item;
  item.kind = kind;
  item.dates = UnpaidBill(month, day, year, 10, "Item", 1, repeat);
  return item;
}

// "2027-01-31" as a day number.
int DayOf(const std::string& iso) {
  // Reads fixed positions, year at 0, month at 5 and day at 8, so month and day need their leading
  // zeros.
  return DayNumberOf(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2)));
}

// Each row lists its payments as one string. Monthly on the 31st gives 2027-02-28 and then
// 2027-03-31: the short month must not pull the later payments down to the 28th.
TEST(OccurrenceDays, FollowThePaymentsOfTheBill) {
  constexpr ScheduledKind kBill = ScheduledKind::kBill, kIncome = ScheduledKind::kIncome;
  struct Case {
    const char* what;
    ScheduledKind kind;
    int month, day, year;
    char repeat;
    // A bill still lists its unpaid days before this one, while income starts here, this day
    // included.
    const char* today;
    // The last day counts too: the bill of 2027-03-05 is left out with 2027-03-04 here, and the
    // monthly one on the 31st still gets its 2027-05-31.
    const char* last;
    const char* dates;  // ISO dates, a blank between
  } cases[] = {
      {"monthly on the 31st through February", kBill, 1, 31, 27, 'M', "2027-01-01", "2027-05-31",
       "2027-01-31 2027-02-28 2027-03-31 2027-04-30 2027-05-31"},
      {"monthly on the 30th, a leap February", kBill, 1, 30, 28, 'M', "2028-01-01", "2028-03-30",
       "2028-01-30 2028-02-29 2028-03-30"},
      {"over the year's end", kBill, 12, 31, 26, 'M', "2026-12-31", "2027-01-31",
       "2026-12-31 2027-01-31"},
      {"yearly, once a year", kBill, 5, 20, 27, 'Y', "2027-01-01", "2029-05-20",
       "2027-05-20 2028-05-20 2029-05-20"},
      {"yearly on the leap day", kBill, 2, 29, 28, 'Y', "2028-01-01", "2032-12-31",
       "2028-02-29 2029-02-28 2030-02-28 2031-02-28 2032-02-29"},
      {"once", kBill, 3, 5, 27, 'N', "2027-01-01", "2028-01-01", "2027-03-05"},
      {"beyond the horizon", kBill, 3, 5, 27, 'N', "2027-01-01", "2027-03-04", ""},
      {"a bill three months overdue is three payments to make", kBill, 10, 10, 26, 'M',
       "2027-01-05", "2027-01-31", "2026-10-10 2026-11-10 2026-12-10 2027-01-10"},
      {"income before today has come in", kIncome, 10, 10, 26, 'M', "2027-01-05", "2027-02-28",
       "2027-01-10 2027-02-10"},
      {"income due today", kIncome, 1, 5, 27, 'N', "2027-01-05", "2027-02-01", "2027-01-05"},
      {"one-time income past", kIncome, 1, 4, 27, 'N', "2027-01-05", "2027-02-01", ""},
      {"the two-digit years end after 2068", kBill, 11, 15, 68, 'M', "2068-11-01", "2069-12-31",
       "2068-11-15 2068-12-15"},
  };
  for (const Case& c : cases) {
    const Scheduled item = Item(c.kind, c.month, c.day, c.year, c.repeat);
    // Joining the days checks their order and number in one comparison; a row with no payments
    // expects the empty string.
    std::string dates;
    for (int day : OccurrenceDays(item, DayOf(c.today), DayOf(c.last)))
      dates += (dates.empty() ? "" : " ") + IsoOf(day);
    EXPECT_EQ(dates, c.dates) << c.what;
  }
}

TEST(OccurrenceDays, LeaveTheStoredBillAsItIs) {
  const Scheduled item = Item(ScheduledKind::kBill, 1, 31, 27, 'M');
  // The result is not needed. The year runs through months shorter than 31 days, so a shortened
  // day or a later month written back into the item would show below.
  OccurrenceDays(item, DayNumberOf(2027, 1, 1), DayNumberOf(2027, 12, 31));
  EXPECT_EQ(item.dates.month, 1);
  EXPECT_EQ(item.dates.day, 31);
}

// The bills are stored as Rent, Phone, Water, Paper, so the expected order cannot come from the
// file. Days sort by the counting day, which for an overdue bill is today; within today the older
// due day comes first, and income follows the bills.
TEST(DueUpTo, OverdueBillsCountTodayFirstThenBillsBeforeIncome) {
  ForecastData data;
  data.Bills({UnpaidBill(1, 20, 27, 50, "Rent", 1, 'N'), UnpaidBill(1, 3, 27, 30, "Phone", 2, 'N'),
              UnpaidBill(1, 10, 27, 20, "Water", 1, 'N'),
              UnpaidBill(12, 28, 26, 5, "Paper", 1, 'M')});
  data.Incomes({Income(1, 10, 27, 900, "Salary", 1, kOnceIncome)});
  const Schedule schedule = data.Read();
  const int today = DayNumberOf(2027, 1, 10);
  std::vector<std::string> order;
  // Account 0 takes the bills of every account, so Phone of account 2 is among them. Thirty days
  // from 2027-01-10 end on 2027-02-09, which leaves room for Paper on 01-28 but not for its
  // payment in February.
  for (const Due& due : DueUpTo(schedule, 0, today, today + 30))
    order.push_back(due.item->payee + " " + IsoOf(due.due_day) + " counts " +
                    IsoOf(due.counting_day));
  EXPECT_EQ(order, (std::vector<std::string>{
                       "Paper 2026-12-28 counts 2027-01-10",
                       "Phone 2027-01-03 counts 2027-01-10",
                       "Water 2027-01-10 counts 2027-01-10",
                       "Salary 2027-01-10 counts 2027-01-10",
                       "Rent 2027-01-20 counts 2027-01-20",
                       "Paper 2027-01-28 counts 2027-01-28",
                   }));
  // Phone is the only item of account 2.
  EXPECT_EQ(DueUpTo(schedule, 2, today, today + 30).size(), 1u);
}

}  // namespace
}  // namespace tw::test
