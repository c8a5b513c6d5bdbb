/*
 * Reads OFX dates and amounts. A date is taken from left to right with one shared position: the
 * day, the time, then whatever is left as the zone, and the zone moves the day by at most one.
 * Amounts go to ParseAmount with the decimal sign they use.
 */
#include "import/OfxValues.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "import/Amount.h"

namespace tw {
namespace {

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// `count` digits at `pos` as a number; nullopt when they are not there.
std::optional<int> Digits(std::string_view text, std::size_t& pos, std::size_t count) {
  if (pos + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (!IsDigit(text[pos + i])) return std::nullopt;
    value = value * 10 + (text[pos + i] - '0');
  }
  // The position moves only on success, so a caller can try for optional digits and go on from the
  // same place.
  pos += count;
  return value;
}

// The minutes east of UTC of a zone "[-5:EST]", "[+5.5]", "[0:GMT]".
std::optional<int> ZoneMinutes(std::string_view zone) {
  if (zone.size() < 3 || zone.front() != '[' || zone.back() != ']') return std::nullopt;
  // The hours end at the colon or, without one, at the bracket: "[-5:EST]" gives "-5".
  std::string hours(zone.substr(
      1, zone.find(':') == std::string_view::npos ? zone.size() - 2 : zone.find(':') - 1));
  char* end = nullptr;
  double value = std::strtod(hours.c_str(), &end);
  if (hours.empty() || end != hours.c_str() + hours.size() || !std::isfinite(value) ||
      std::fabs(value) > 24)
    return std::nullopt;
  return static_cast<int>(std::lround(value * 60));
}

StatementDate DayAfter(StatementDate date) {
  if (++date.day > DaysInMonth(date.year, date.month)) {
    date.day = 1;
    if (++date.month > 12) {
      date.month = 1;
      ++date.year;
    }
  }
  return date;
}

StatementDate DayBefore(StatementDate date) {
  if (--date.day < 1) {
    if (--date.month < 1) {
      date.month = 12;
      --date.year;
    }
    // The month is stepped back before its length is asked for: 1 March 2024 gives 29 February.
    date.day = DaysInMonth(date.year, date.month);
  }
  return date;
}

}  // namespace

std::optional<StatementDate> OfxDay(std::string_view text) {
  std::size_t pos = 0;
  std::optional<int> year = Digits(text, pos, 4), month = Digits(text, pos, 2),
                     day = Digits(text, pos, 2);
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month))
    return std::nullopt;
  StatementDate date{*year, *month, *day};
  // The time: none, or hours and minutes, then perhaps seconds and their
  // fraction.
  int minutes = -1;
  if (std::optional<int> hour = Digits(text, pos, 2)) {
    std::optional<int> minute = Digits(text, pos, 2);
    if (!minute || *hour > 23 || *minute > 59) return std::nullopt;
    minutes = *hour * 60 + *minute;
    // Seconds cannot change the day, so they are passed over without a check of their range.
    if (Digits(text, pos, 2) && pos < text.size() && text[pos] == '.') {
      ++pos;
      while (pos < text.size() && IsDigit(text[pos])) ++pos;
    }
  }
  std::optional<int> zone = 0;
  if (pos < text.size()) zone = ZoneMinutes(text.substr(pos));
  if (!zone) return std::nullopt;
  if (minutes < 0) return date;
  // 2024-01-31 at 22:30 with zone -5 is 1350 + 300 = 1650 minutes, past 1440, so the day is 1
  // February.
  int utc = minutes - *zone;
  if (utc < 0) return DayBefore(date);
  if (utc >= 24 * 60) return DayAfter(date);
  return date;
}

std::optional<std::int64_t> OfxCents(std::string_view text) {
  // "12,50" has the comma as its decimal sign; in "1,234.50" it is the point.
  bool comma = text.find(',') != std::string_view::npos && text.find('.') == std::string_view::npos;
  return ParseAmount(text, comma ? ',' : '.');
}

}  // namespace tw
