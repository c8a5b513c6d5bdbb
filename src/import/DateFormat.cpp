/*
 * Turns a statement's date into a calendar date by walking the written format and the text side by
 * side. ParseDate expands the compound conversions, then hands each conversion letter to Convert,
 * whose helpers share one position in the text and move it past what they read. The parts found
 * gather in Fields, and Checked makes a date of them only when all three are there and the day
 * exists. CheckDateFormat goes over a format alone, without a text, so it must know the same
 * letters and flags as ParseDate and Convert.
 */
#include "import/DateFormat.h"

#include <array>
#include <cctype>

#include "text/CalendarDate.h"

namespace tw {
namespace {

constexpr std::array<const char*, 12> kMonths = {"january",   "february", "march",    "april",
                                                 "may",       "june",     "july",     "august",
                                                 "september", "october",  "november", "december"};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Reads `min`..`max` digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t& pos, int min, int max) {
  int value = 0, count = 0;
  // Takes as many digits as it may before `min` is looked at, so a field of one or two digits is
  // greedy: %m%d on "312" reads month 31 and day 2, and Checked refuses it. The cast keeps isdigit
  // defined for bytes above 127, which a signed char holds as negative numbers.
  while (count < max && pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    value = value * 10 + (text[pos++] - '0');
    ++count;
  }
  if (count < min) return std::nullopt;
  return value;
}

// An English name of `names`, whole or its first three letters, any case;
// its place in `names` from 1.
template <std::size_t N>
std::optional<int> Name(const std::array<const char*, N>& names, std::string_view text,
                        std::size_t& pos) {
  // The word is the whole run of letters, so "12Mar2024" gives "mar" at its place, but "Sept"
  // matches nothing: it is neither three letters nor the full name. `pos` moves only on a match.
  std::size_t end = pos;
  while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
  std::string word;
  for (std::size_t i = pos; i < end; ++i)
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  for (std::size_t m = 0; m < names.size(); ++m) {
    std::string_view name = names[m];
    if (word == name || (word.size() == 3 && name.substr(0, 3) == word)) {
      pos = end;
      return static_cast<int>(m) + 1;
    }
  }
  return std::nullopt;
}

constexpr std::array<const char*, 7> kWeekdays = {"monday", "tuesday",  "wednesday", "thursday",
                                                  "friday", "saturday", "sunday"};

void SkipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
}

// "AM" or "PM", any case.
bool Meridiem(std::string_view text, std::size_t& pos) {
  if (pos + 2 > text.size()) return false;
  char first = static_cast<char>(std::tolower(static_cast<unsigned char>(text[pos])));
  char second = static_cast<char>(std::tolower(static_cast<unsigned char>(text[pos + 1])));
  if ((first != 'a' && first != 'p') || second != 'm') return false;
  pos += 2;
  return true;
}

// A zone as "+0100", "-08:00" or "Z".
bool ZoneOffset(std::string_view text, std::size_t& pos) {
  // Only a capital Z counts here, and the digits of an offset are read without a check of their
  // range.
  if (pos < text.size() && text[pos] == 'Z') return ++pos, true;
  if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return false;
  ++pos;
  if (!Digits(text, pos, 2, 2)) return false;
  if (pos < text.size() && text[pos] == ':') ++pos;
  return Digits(text, pos, 2, 2).has_value();
}

// A zone's name ("PST", "UTC") or its offset.
bool ZoneName(std::string_view text, std::size_t& pos) {
  std::size_t start = pos;
  while (pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos]))) ++pos;
  // Letters are tried first, so ZoneOffset is reached only when none stand at `pos`, as in
  // "+0100".
  return pos > start || ZoneOffset(text, pos);
}

struct Fields {
  std::optional<int> year, month, day;
};

// One conversion letter at `pos` of the text into `fields`. The time of day,
// its zone and the weekday are read and not used: a date keeps the day it
// is written with.
bool Convert(char letter, std::string_view text, std::size_t& pos, Fields& fields) {
  std::optional<int> value;
  switch (letter) {
    case 'Y':
      return (fields.year = Digits(text, pos, 4, 4)).has_value();
    case 'y':
      value = Digits(text, pos, 2, 2);
      // 69 becomes 1969 and 68 becomes 2068, the same split TwoDigitYear undoes.
      if (value) fields.year = *value + (*value >= 69 ? 1900 : 2000);
      return value.has_value();
    case 'm':
      return (fields.month = Digits(text, pos, 1, 2)).has_value();
    case 'd':
    case 'e':
      if (letter == 'e') SkipBlanks(text, pos);
      return (fields.day = Digits(text, pos, 1, 2)).has_value();
    case 'b':
    case 'B':
    case 'h':
      return (fields.month = Name(kMonths, text, pos)).has_value();
    case 'a':
    case 'A':
      return Name(kWeekdays, text, pos).has_value();
    case 'k':
    case 'l':
      SkipBlanks(text, pos);
      return Digits(text, pos, 1, 2).has_value();
    case 'H':
    case 'I':
    case 'M':
    case 'S':
      // The time is only stepped over: any one or two digits pass, 99 as well as 23.
      return Digits(text, pos, 1, 2).has_value();
    case 'p':
    case 'P':
      return Meridiem(text, pos);
    case 'z':
      return ZoneOffset(text, pos);
    case 'Z':
      return ZoneName(text, pos);
    case '%':
      return pos < text.size() && text[pos++] == '%';
    default:
      return false;
  }
}

// The format with its conversions that stand for several written out.
std::string Expanded(std::string_view format) {
  std::string expanded;
  for (std::size_t f = 0; f < format.size(); ++f) {
    if (format[f] != '%' || f + 1 >= format.size()) {
      expanded += format[f];
      continue;
    }
    // Taking the letter together with its % keeps "%%T" a percent sign and a plain T. A flag is
    // copied the same way: "%-d" goes through as "%-" and then the ordinary character d.
    char letter = format[++f];
    switch (letter) {
      case 'T':
        expanded += "%H:%M:%S";
        break;
      case 'R':
        expanded += "%H:%M";
        break;
      case 'F':
        expanded += "%Y-%m-%d";
        break;
      case 'D':
        expanded += "%m/%d/%y";
        break;
      default:
        expanded += '%';
        expanded += letter;
    }
  }
  return expanded;
}

std::optional<StatementDate> Checked(const Fields& fields) {
  if (!fields.year || !fields.month || !fields.day) return std::nullopt;
  StatementDate date{*fields.year, *fields.month, *fields.day};
  // The month is settled first, so DaysInMonth is asked only about months 1 to 12. 2023-02-29 then
  // fails on its day, while 2024-02-29 passes.
  if (date.month < 1 || date.month > 12) return std::nullopt;
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<StatementDate> ParseIso(std::string_view text) {
  // These formats are not empty, so ParseDate does not come back here. A text like "2024-3-5" is
  // also eight characters long, but the first format takes it before the length is looked at.
  for (const char* format : {"%Y-%m-%d", "%Y/%m/%d", "%Y.%m.%d"})
    if (auto date = ParseDate(text, format)) return date;
  if (text.size() != 8) return std::nullopt;
  std::size_t pos = 0;
  Fields fields;
  fields.year = Digits(text, pos, 4, 4);
  fields.month = Digits(text, pos, 2, 2);
  fields.day = Digits(text, pos, 2, 2);
  // Digits stops at anything else, so `pos` reaches 8 only when all eight characters are digits.
  return pos == text.size() ? Checked(fields) : std::nullopt;
}

}  // namespace

std::optional<StatementDate> ParseDate(std::string_view text, std::string_view written) {
  text = Trimmed(text);
  if (written.empty()) return ParseIso(text);
  const std::string format = Expanded(written);
  Fields fields;
  std::size_t pos = 0;
  for (std::size_t f = 0; f < format.size(); ++f) {
    char c = format[f];
    if (c == '%' && f + 1 < format.size()) {
      char letter = format[++f];
      // A flag is only stepped over: Convert reads the number the same way with or without it.
      if ((letter == '-' || letter == '_' || letter == '0') && f + 1 < format.size())
        letter = format[++f];
      if (!Convert(letter, text, pos, fields)) return std::nullopt;
    } else if (IsBlank(c)) {
      while (pos < text.size() && IsBlank(text[pos])) ++pos;
    } else if (pos < text.size() && text[pos] == c) {
      ++pos;
    } else {
      return std::nullopt;
    }
  }
  // Text left over refuses the date: "2024-03-05 10:00" does not pass %Y-%m-%d, as the format has
  // to cover the time too.
  if (pos != text.size()) return std::nullopt;
  return Checked(fields);
}

bool CheckDateFormat(std::string_view written, std::string* why) {
  if (written.empty()) return true;
  // Works on the expanded form, so %F counts as a year, a month and a day. `why` is written only
  // when the answer is false, and must then point to a string.
  const std::string format = Expanded(written);
  bool year = false, month = false, day = false;
  for (std::size_t f = 0; f < format.size(); ++f) {
    if (format[f] != '%') continue;
    if (f + 1 >= format.size()) {
      *why = "a % ends the date format";
      return false;
    }
    char letter = format[++f];
    if ((letter == '-' || letter == '_' || letter == '0') && f + 1 < format.size())
      letter = format[++f];
    switch (letter) {
      case 'Y':
      case 'y':
        year = true;
        break;
      case 'm':
      case 'b':
      case 'B':
      case 'h':
        month = true;
        break;
      case 'd':
      case 'e':
        day = true;
        break;
      case 'a':
      case 'A':
      case 'H':
      case 'I':
      case 'k':
      case 'l':
      case 'M':
      case 'S':
      case 'p':
      case 'P':
      case 'z':
      case 'Z':
      case '%':
        break;
      default:
        *why = std::string("the date format knows no %") + letter;
        return false;
    }
  }
  if (!year || !month || !day) {
    *why = "the date format needs a year, a month and a day";
    return false;
  }
  return true;
}

std::optional<int> TwoDigitYear(int year) {
  if (year >= 1969 && year <= 1999) return year - 1900;
  if (year >= 2001 && year <= 2068) return year - 2000;
  return std::nullopt;
}

}  // namespace tw
