#include "export/CalendarDate.h"

#include <cstdio>

namespace tw {

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::optional<CalendarDate> CalendarDateOf(int month, int day, int year) {
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 99) return std::nullopt;
  CalendarDate date;
  date.year = year >= 69 ? 1900 + year : 2000 + year;
  date.month = month;
  int last = DaysInMonth(date.year, month);
  date.day = day > last ? last : day;
  return date;
}

std::string IsoDate(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::string StoredDateText(int month, int day, int year) {
  char text[24];
  std::snprintf(text, sizeof text, "%d/%d/%02d", month, day, year);
  return text;
}

}  // namespace tw
