// Days counted across months, years and leap days.

#include "text/CalendarDate.h"

#include <gtest/gtest.h>

namespace tw::testing {
namespace {

// Day 0 is 1 January 1970 and earlier dates are negative. The neighbours 11016 and 11017 hold only
// if 2000 has a leap day.
TEST(DayNumber, CountsDaysAcrossMonthsYearsAndLeapDays) {
  struct Case {
    CalendarDate date;
    int day_number;
  } cases[] = {
      {{1970, 1, 1}, 0},      {{1969, 12, 31}, -1},   {{2000, 3, 1}, 11017},
      {{2000, 2, 29}, 11016}, {{2027, 1, 15}, 20833}, {{2068, 12, 31}, 36159},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayNumber(c.date), c.day_number) << IsoDate(c.date);
    EXPECT_EQ(DateOfDayNumber(c.day_number), c.date) << c.day_number;
  }
}

TEST(DayNumber, EveryDayOfTheTwoDigitYearsFollowsTheOneBefore) {
  CalendarDate date{1969, 1, 1};
  // Runs from day -365 to day 36159; the date is stepped by hand, so the count is checked against
  // an independent carry of days into months and years.
  for (int n = DayNumber(date); date.year <= 2068; ++n) {
    ASSERT_EQ(DayNumber(date), n) << IsoDate(date);
    ASSERT_EQ(DateOfDayNumber(n), date) << n;
    if (++date.day > DaysInMonth(date.year, date.month)) {
      date.day = 1;
      if (++date.month > 12) {
        date.month = 1;
        ++date.year;
      }
    }
  }
}

TEST(DateOfClockText, ReadsTheClocksDate) {
  // The clock's text puts the month first and the year last.
  EXPECT_EQ(DateOfClockText("02-29-2028"), (CalendarDate{2028, 2, 29}));
}

}  // namespace
}  // namespace tw::testing
