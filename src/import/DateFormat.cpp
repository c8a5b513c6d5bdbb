/*
 * Turns date text into a calendar date by walking a strftime-style format and the text side by
 * side. ParseDate keeps one position in the text, which Convert and its readers move forward as
 * they take digits or letters, gathering the parts in a Fields. No date is returned until Checked
 * has found all three parts and a day that exists. CheckDateFormat walks a format without any
 * text, so an unusable one can be reported with a reason before dates are read.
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
  // With `max` at most 4 in the calls here, the value cannot overflow. On too few digits `pos` has
  // still moved, so a caller must give up rather than try another reading from there.
  int value = 0, count = 0;
  while (count < max && pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    value = value * 10 + (text[pos++] - '0');
    ++count;
  }
  if (count < min) return std::nullopt;
  return value;
}

// An English month name, whole or its first three letters, any case.
std::optional<int> MonthName(std::string_view text, std::size_t& pos) {
  // Takes the whole run of letters before comparing, so "Jan2024" gives January and stops at the
  // 2, while "Sept" is neither the full name nor three letters and is refused. `pos` moves only on
  // a match.
  std::size_t end = pos;
  while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
  std::string word;
  for (std::size_t i = pos; i < end; ++i)
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  for (std::size_t m = 0; m < kMonths.size(); ++m) {
    std::string_view name = kMonths[m];
    if (word == name || (word.size() == 3 && name.substr(0, 3) == word)) {
      pos = end;
      return static_cast<int>(m) + 1;
    }
  }
  return std::nullopt;
}

struct Fields {
  std::optional<int> year, month, day;
};

// One conversion letter at `pos` of the text into `fields`.
bool Convert(char letter, std::string_view text, std::size_t& pos, Fields& fields) {
  std::optional<int> value;
  switch (letter) {
    case 'Y':
      return (fields.year = Digits(text, pos, 4, 4)).has_value();
    case 'y':
      value = Digits(text, pos, 2, 2);
      // The pivot is 69: "69" becomes 1969 and "68" becomes 2068. TwoDigitYear is the way back and
      // must keep the same pivot.
      if (value) fields.year = *value + (*value >= 69 ? 1900 : 2000);
      return value.has_value();
    case 'm':
      return (fields.month = Digits(text, pos, 1, 2)).has_value();
    case 'd':
    case 'e':
      while (letter == 'e' && pos < text.size() && IsBlank(text[pos])) ++pos;
      return (fields.day = Digits(text, pos, 1, 2)).has_value();
    case 'b':
    case 'B':
      return (fields.month = MonthName(text, pos)).has_value();
    // Times are read only to move `pos` past them; the value is dropped.
    case 'H':
    case 'M':
    case 'S':
      return Digits(text, pos, 1, 2).has_value();
    case '%':
      return pos < text.size() && text[pos++] == '%';
    default:
      return false;
  }
}

std::optional<StatementDate> Checked(const Fields& fields) {
  // The month must be checked before the day, because DaysInMonth is asked about that month. 31
  // April fails on the second test.
  if (!fields.year || !fields.month || !fields.day) return std::nullopt;
  StatementDate date{*fields.year, *fields.month, *fields.day};
  if (date.month < 1 || date.month > 12) return std::nullopt;
  if (date.day < 1 || date.day > DaysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Each attempt starts again from the beginning of the text. The joined form comes last: "2024/1/5"
// also has 8 characters but is taken by the second format, while "20240105" falls through and is
// cut into 2024, 01 and 05.
std::optional<StatementDate> ParseIso(std::string_view text) {
  for (const char* format : {"%Y-%m-%d", "%Y/%m/%d", "%Y.%m.%d"})
    if (auto date = ParseDate(text, format)) return date;
  if (text.size() != 8) return std::nullopt;
  std::size_t pos = 0;
  Fields fields;
  fields.year = Digits(text, pos, 4, 4);
  fields.month = Digits(text, pos, 2, 2);
  fields.day = Digits(text, pos, 2, 2);
  return pos == text.size() ? Checked(fields) : std::nullopt;
}

}  // namespace

std::optional<StatementDate> ParseDate(std::string_view text, std::string_view format) {
  text = Trimmed(text);
  // ParseIso calls back here only with formats that are not empty, so this cannot recurse without
  // end.
  if (format.empty()) return ParseIso(text);
  Fields fields;
  std::size_t pos = 0;
  for (std::size_t f = 0; f < format.size(); ++f) {
    char c = format[f];
    if (c == '%' && f + 1 < format.size()) {
      char letter = format[++f];
      // A padding flag is stepped over, so "%-d" reads as "%d". CheckDateFormat has the same step,
      // and the two must stay alike.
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
  // Text left over refuses the date: "2024-01-05 10:30" does not fit "%Y-%m-%d".
  if (pos != text.size()) return std::nullopt;
  return Checked(fields);
}

bool CheckDateFormat(std::string_view format, std::string* why) {
  // Empty is valid here because ParseDate then reads ISO dates.
  if (format.empty()) return true;
  bool year = false, month = false, day = false;
  for (std::size_t f = 0; f < format.size(); ++f) {
    if (format[f] != '%') continue;
    if (f + 1 >= format.size()) {
      *why = "a % ends the date format";
      return false;
    }
    // Moving `f` past the letter keeps the second sign of "%%" from starting a conversion: in
    // "%%Y" the Y is a plain character and names no year.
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
        month = true;
        break;
      case 'd':
      case 'e':
        day = true;
        break;
      case 'H':
      case 'M':
      case 'S':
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

// Returns the last two digits for the years %y can produce, apart from 2000: 1969 gives 69 and
// 2068 gives 68, while 1968 and 2069 give nullopt.
std::optional<int> TwoDigitYear(int year) {
  if (year >= 1969 && year <= 1999) return year - 1900;
  if (year >= 2001 && year <= 2068) return year - 2000;
  return std::nullopt;
}

}  // namespace tw
