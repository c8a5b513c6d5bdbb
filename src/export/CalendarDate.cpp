/*
 * Turns a stored month, day and two-digit year into a full calendar date, or into the short text
 * that shows it.
 */
#include "export/CalendarDate.h"

#include <cstdio>

namespace tw {

std::optional<CalendarDate> CalendarDateOf(int month, int day, int year) {
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 99) return std::nullopt;
  CalendarDate date;
  date.year = year >= 69 ? 1900 + year : 2000 + year;
  date.month = month;
  // The century has to be settled first, as February's length depends on it.
  int last = DaysInMonth(date.year, month);
  date.day = day > last ? last : day;
  return date;
}

std::string StoredDateText(int month, int day, int year) {
  char text[24];
  std::snprintf(text, sizeof text, "%d/%d/%02d", month, day, year);
  return text;
}

}  // namespace tw
