#include "text/TextValues.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "text/ErrorCode.h"

namespace tw {
namespace {

// Blanks and tabs count for nothing anywhere in a number.
std::string WithoutBlanks(std::string_view text) {
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t') s += c;
  return s;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The digits of `s` from `i` on, `i` moved past them.
std::string TakeDigits(const std::string& s, std::size_t& i) {
  const std::size_t first = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  return s.substr(first, i - first);
}

bool IsExponentLetter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// The whole text as a number with its thousands separators taken out, or
// nothing when any of it is not part of one.
std::optional<std::string> PlainNumber(const std::string& s) {
  std::size_t i = 0;
  std::string sign;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) sign = s[i++];
  std::string whole = TakeDigits(s, i);
  if (i < s.size() && s[i] == ',' && (whole.empty() || whole.size() > 3)) return std::nullopt;
  while (i < s.size() && s[i] == ',') {
    ++i;
    const std::string group = TakeDigits(s, i);
    if (group.size() != 3) return std::nullopt;
    whole += group;
  }
  std::string fraction;
  if (i < s.size() && s[i] == '.') {
    ++i;
    fraction = "." + TakeDigits(s, i);
  }
  if (whole.empty() && fraction.size() < 2) return std::nullopt;
  const std::size_t exponent = i;
  if (i < s.size() && IsExponentLetter(s[i])) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    TakeDigits(s, i);
  }
  if (i != s.size()) return std::nullopt;
  return sign + whole + fraction + s.substr(exponent);
}

}  // namespace

double NumericValue(std::string_view text) {
  const std::string s = WithoutBlanks(text);

  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  std::string digits;  // mantissa digits, a '.' where the point was
  bool any_digit = false;
  bool seen_point = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (IsDigit(c)) {
      digits += c;
      any_digit = true;
    } else if (c == '.' && !seen_point) {
      digits += c;
      seen_point = true;
    } else {
      break;
    }
  }
  if (!any_digit) return 0;

  long exponent = 0;
  if (i < s.size() && IsExponentLetter(s[i])) {
    std::size_t j = i + 1;
    bool exp_negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp_negative = s[j++] == '-';
    while (j < s.size() && IsDigit(s[j]) && exponent < 10000)
      exponent = exponent * 10 + (s[j++] - '0');
    if (exp_negative) exponent = -exponent;
  }

  double value = std::strtod((digits + "e" + std::to_string(exponent)).c_str(), nullptr);
  return negative ? -value : value;
}

std::optional<double> AmountValue(std::string_view text) {
  const std::string s = WithoutBlanks(text);
  if (s.empty()) return 0.0;
  const std::optional<std::string> plain = PlainNumber(s);
  if (!plain) return std::nullopt;
  return NumericValue(*plain);
}

int RoundToInteger(double value) {
  double rounded = std::round(value);  // halves away from zero
  if (!(rounded >= -32768 && rounded <= 32767)) RaiseError(err::kOverflow);
  return static_cast<int>(rounded);
}

std::string CapitalOf(std::string_view text) {
  if (text.empty()) return {};
  return std::string(1, static_cast<char>(static_cast<unsigned char>(text.front()) & 223));
}

}  // namespace tw
