#pragma once
// Dates of the calendar, with four-digit years: what the export writes and
// the import reads, beside the two-digit years of the files.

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

}  // namespace tw
