#include "import/Amount.h"

#include <array>
#include <cctype>
#include <string>

namespace tw {
namespace {

// Blanks and currency signs in UTF-8: none of them changes the number.
constexpr std::array<std::string_view, 9> kIgnored = {
    " ", "\t",           "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89",
    "$", "\xE2\x82\xAC", "\xC2\xA3", "\xC2\xA5"};

constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212

std::string WithoutIgnored(std::string_view text) {
  std::string kept;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, kMinusSign.size()) == kMinusSign) {
      kept += '-';
      i += kMinusSign.size();
      continue;
    }
    bool skipped = false;
    for (std::string_view ignored : kIgnored) {
      if (text.substr(i, ignored.size()) == ignored) {
        i += ignored.size();
        skipped = true;
        break;
      }
    }
    if (!skipped) kept += text[i++];
  }
  return kept;
}

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

// Takes off a currency code of three capitals ("EUR", "USD") written before
// or after the number.
void TakeCurrencyCode(std::string& number) {
  auto code_at = [&](std::size_t at) {
    return number.size() > 3 && IsUpper(number[at]) && IsUpper(number[at + 1]) &&
           IsUpper(number[at + 2]);
  };
  if (code_at(0)) {
    number.erase(0, 3);
  } else if (code_at(number.size() - 3)) {
    number.erase(number.size() - 3);
  }
}

// The decimal mark of a number that does not say which it has: of a point
// and a comma the later; one alone is the mark when it appears once, else
// it groups thousands and the mark is the other.
char GuessedMark(std::string_view number) {
  std::size_t point = number.rfind('.'), comma = number.rfind(',');
  if (point != std::string_view::npos && comma != std::string_view::npos)
    return point > comma ? '.' : ',';
  if (comma != std::string_view::npos) return number.find(',') == comma ? ',' : '.';
  if (point != std::string_view::npos) return number.find('.') == point ? '.' : ',';
  return '.';
}

// Takes the sign off `number`: parentheses, or one sign in front or behind.
// False when it has more than one.
bool TakeSign(std::string& number, bool& negative) {
  negative = false;
  int signs = 0;
  // Parentheses count as a sign, so "(5)" is -5 while "(-5)" and "-5-" have two signs and are
  // refused.
  if (number.size() >= 2 && number.front() == '(' && number.back() == ')') {
    number = number.substr(1, number.size() - 2);
    negative = true;
    ++signs;
  }
  if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
    negative = number.front() == '-';
    number.erase(0, 1);
    ++signs;
  }
  if (!number.empty() && (number.back() == '-' || number.back() == '+')) {
    negative = number.back() == '-';
    number.pop_back();
    ++signs;
  }
  return signs <= 1;
}

// The digits of the whole part, without its thousands separators; false when
// the separators do not group by three.
bool WholeDigits(std::string_view whole, char decimal_mark, std::string& digits) {
  std::size_t group = 0;
  bool grouped = false;
  for (char c : whole) {
    if (IsDigit(c)) {
      digits += c;
      ++group;
      continue;
    }
    bool separator = c == '\'' || (decimal_mark == '.' ? c == ',' : c == '.');
    if (!separator) return false;
    // The first group may have one to three digits and each later one must have exactly three:
    // "1,234,567" passes, "1234,567" fails here, and "12,34" fails at the final test.
    if (group == 0 || (grouped ? group != 3 : group > 3)) return false;
    grouped = true;
    group = 0;
  }
  return !grouped || group == 3;
}

}  // namespace

std::optional<std::int64_t> ParseAmount(std::string_view text, char decimal_mark) {
  std::string number = WithoutIgnored(text);
  TakeCurrencyCode(number);
  bool negative = false;
  if (!TakeSign(number, negative)) return std::nullopt;
  if (decimal_mark == kGuessedMark) decimal_mark = GuessedMark(number);
  std::size_t mark = number.find(decimal_mark);
  std::string_view whole = std::string_view(number).substr(0, mark);
  std::string_view fraction =
      mark == std::string::npos ? std::string_view() : std::string_view(number).substr(mark + 1);
  std::string digits;
  if (!WholeDigits(whole, decimal_mark, digits)) return std::nullopt;
  for (char c : fraction)
    if (!IsDigit(c)) return std::nullopt;
  if (digits.empty() && fraction.empty()) return std::nullopt;

  std::size_t first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? "" : digits.substr(first);
  std::int64_t cents;
  if (digits.size() > 13) {
    cents = kAmountTooLarge;
  } else {
    std::int64_t units = digits.empty() ? 0 : std::stoll(digits);
    int tenths = fraction.size() > 0 ? fraction[0] - '0' : 0;
    int hundredths = fraction.size() > 1 ? fraction[1] - '0' : 0;
    bool round_up = fraction.size() > 2 && fraction[2] >= '5';
    cents = units * 100 + tenths * 10 + hundredths + (round_up ? 1 : 0);
  }
  return negative ? -cents : cents;
}

}  // namespace tw
