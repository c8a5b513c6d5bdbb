#pragma once
// The calendar dates of stored dates. The files keep two-digit years without
// a century; the tools that read the journal need full dates.

#include <optional>
#include <string>

#include "text/CalendarDate.h"

namespace tw {

// The date a stored date stands for: years 69-99 in the 1900s and 00-68 in
// the 2000s, as POSIX %y reads them, and a day the month does not have
// (2/31, which the entry form accepts) moved to the month's last day.
// nullopt when no calendar holds the date: month outside 1-12, day outside
// 1-31, year outside 1-99.
std::optional<CalendarDate> CalendarDateOf(int month, int day, int year);

// A stored date as the program shows it: "2/31/85".
std::string StoredDateText(int month, int day, int year);

}  // namespace tw
