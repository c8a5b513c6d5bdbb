#include "text/TextValues.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "text/ErrorCode.h"

namespace tw {

double NumericValue(std::string_view text) {
  // Blanks and tabs count for nothing anywhere in the text.
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t') s += c;

  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  std::string digits;  // mantissa digits, a '.' where the point was
  bool any_digit = false;
  bool seen_point = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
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
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    bool exp_negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp_negative = s[j++] == '-';
    while (j < s.size() && s[j] >= '0' && s[j] <= '9' && exponent < 10000)
      exponent = exponent * 10 + (s[j++] - '0');
    if (exp_negative) exponent = -exponent;
  }

  double value = std::strtod((digits + "e" + std::to_string(exponent)).c_str(), nullptr);
  return negative ? -value : value;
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
