/*
 * Converts between the files' two-digit dates, calendar dates and a running day count.
 * CalendarDateOf is where stored values are range-checked; the day arithmetic takes its dates as
 * valid. DayNumber and DateOfDayNumber are inverses and must be changed together.
 */
#include "text/CalendarDate.h"

#include <cstdio>

namespace tw {

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month is not checked and must be 1 to 12, as it indexes the table.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::string IsoDate(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<CalendarDate> CalendarDateOf(int month, int day, int year) {
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 99) return std::nullopt;
  CalendarDate date;
  date.year = year >= 69 ? 1900 + year : 2000 + year;
  date.month = month;
  // The year must be settled first, as it decides February's length: 2/31/84 becomes 29 February
  // 1984, 2/31/85 the 28th.
  int last = DaysInMonth(date.year, month);
  date.day = day > last ? last : day;
  return date;
}

std::string StoredDateText(int month, int day, int year) {
  char text[24];
  std::snprintf(text, sizeof text, "%d/%d/%02d", month, day, year);
  return text;
}

// The civil calendar counted in eras of 400 years from 1 March, so that the
// leap day ends each counted year.
int DayNumber(const CalendarDate& date) {
  const int year = date.month <= 2 ? date.year - 1 : date.year;
  // Division truncates towards zero, so negative years are shifted to round down: year -1 falls in
  // era -1.
  const int era = (year >= 0 ? year : year - 399) / 400;
  const int year_of_era = year - era * 400;
  const int day_of_year = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 1 January 1970 counts as year 1969, era 4, day 135080 of the era: 584388 + 135080 - 719468 =
  // 0.
  return era * 146097 + day_of_era - 719468;
}

CalendarDate DateOfDayNumber(int day_number) {
  const int days = day_number + 719468;
  const int era = (days >= 0 ? days : days - 146096) / 146097;
  const int day_of_era = days - era * 146097;
  // Takes out the leap days before dividing. On the era's last day, 146096, the final term keeps
  // the result at 399 instead of 400.
  const int year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int shifted_month = (5 * day_of_year + 2) / 153;
  CalendarDate date;
  date.day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
  date.month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
  // January and February end the counted year, so they belong to the next calendar year.
  date.year = year_of_era + era * 400 + (date.month <= 2 ? 1 : 0);
  return date;
}

CalendarDate DateOfClockText(const std::string& mm_dd_yyyy) {
  CalendarDate date;
  std::sscanf(mm_dd_yyyy.c_str(), "%d-%d-%d", &date.month, &date.day, &date.year);
  return date;
}

}  // namespace tw
