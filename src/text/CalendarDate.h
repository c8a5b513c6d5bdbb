#pragma once
// Dates of the calendar, with four-digit years: what the export writes, the
// import reads and the forecast counts days with, beside the two-digit years
// of the files.

#include <optional>
#include <string>

namespace tw {

struct CalendarDate {
  int year = 0;  // four digits
  int month = 0;
  int day = 0;
  bool operator==(const CalendarDate&) const = default;
};

// The days of `month` (1-12) in `year`, leap years counted.
int DaysInMonth(int year, int month);

// "1985-02-28".
std::string IsoDate(const CalendarDate& date);

// The date a stored date stands for: years 69-99 in the 1900s and 00-68 in
// the 2000s, as POSIX %y reads them, and a day the month does not have
// (2/31, which the entry form accepts) moved to the month's last day.
// nullopt when no calendar holds the date: month outside 1-12, day outside
// 1-31, year outside 1-99.
std::optional<CalendarDate> CalendarDateOf(int month, int day, int year);

// A stored date as the program shows it: "2/31/85".
std::string StoredDateText(int month, int day, int year);

// Days counted from 1 January 1970, so that the days between two dates are
// a subtraction; and back.
int DayNumber(const CalendarDate& date);
CalendarDate DateOfDayNumber(int day_number);

// The date of the clock's "MM-DD-YYYY" (console/Clock.h gives only real dates).
CalendarDate DateOfClockText(const std::string& mm_dd_yyyy);

}  // namespace tw
