#include "text/FormatTemplate.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/ErrorCode.h"

namespace tw {

namespace {

// Significant decimal digits a double is taken to hold; rounding works on
// the value as written with this many, so 2.675 rounds up like the decimal
// amount it stands for.
constexpr int kSignificantDigits = 16;
// How far a number may overflow its field and still be printed in full.
constexpr int kMaxOverflow = 4;

struct NumericField {
  int width = 0;
  int decimals = 0;
  bool has_point = false;
  bool dollar = false;
  int integer_positions() const { return width - decimals - (has_point ? 1 : 0); }
};

// The field that starts at `pos`, or none (width 0) when a literal does.
NumericField ScanNumericField(std::string_view t, std::size_t pos) {
  NumericField field;
  std::size_t i = pos;
  if (t.substr(i, 2) == "$$") {
    field.dollar = true;
    i += 2;
  } else if (!(t[i] == '#' || (t[i] == '.' && i + 1 < t.size() && t[i + 1] == '#'))) {
    return field;
  }
  while (i < t.size() && t[i] == '#') ++i;
  if (i < t.size() && t[i] == '.') {
    field.has_point = true;
    ++i;
    while (i < t.size() && t[i] == '#') {
      ++i;
      ++field.decimals;
    }
  }
  field.width = static_cast<int>(i - pos);
  return field;
}

// The width of the fixed text field "\  \" that starts at `pos`, or 0.
int ScanTextField(std::string_view t, std::size_t pos) {
  if (t[pos] != '\\') return 0;
  std::size_t i = pos + 1;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i >= t.size() || t[i] != '\\') return 0;
  return static_cast<int>(i - pos + 1);
}

double NumberOf(const TemplateValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const double* d = std::get_if<double>(&value)) return *d;
  RaiseError(err::kTypeMismatch);
}

const std::string& TextOf(const TemplateValue& value) {
  if (const std::string* s = std::get_if<std::string>(&value)) return *s;
  RaiseError(err::kTypeMismatch);
}

// |value| rounded to `decimals` places, halves away from zero, as the digits
// of |value| x 10^decimals without leading zeros ("" for zero).
std::string RoundedDigits(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, std::fabs(value));
  std::string mantissa;
  for (const char* p = buf; *p && *p != 'e'; ++p)
    if (*p != '.') mantissa += *p;
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);

  // Digits that stand before the rounding place.
  int kept = exponent + 1 + decimals;
  if (kept < 0) return "";
  std::string digits;
  if (kept >= static_cast<int>(mantissa.size())) {
    digits = mantissa + std::string(kept - mantissa.size(), '0');
  } else {
    digits = mantissa.substr(0, kept);
    if (mantissa[kept] >= '5') {
      int i = kept - 1;
      for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');
      }
    }
  }
  std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "" : digits.substr(first);
}

std::string Scientific(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6E", value);
  return buf;
}

std::string FormatNumber(const NumericField& field, double value) {
  // No field holds an infinity or a NaN: it shows as a number too large.
  if (!std::isfinite(value)) return "%" + Scientific(value);
  std::string digits = RoundedDigits(value, field.decimals);
  bool negative = value < 0 && !digits.empty();
  // At least one integer digit, so both parts can be cut off the string.
  if (static_cast<int>(digits.size()) <= field.decimals)
    digits.insert(0, field.decimals + 1 - digits.size(), '0');
  std::size_t point = digits.size() - field.decimals;
  std::string integer = digits.substr(0, point);
  if (integer == "0") integer.clear();
  std::string fraction = field.has_point ? "." + digits.substr(point) : "";

  std::string front = std::string(negative ? "-" : "") + (field.dollar ? "$" : "") + integer;
  int room = field.integer_positions();
  int length = static_cast<int>(front.size());
  if (length < room) {
    if (integer.empty()) front += '0';
    std::string body = front + fraction;
    return std::string(field.width - body.size(), ' ') + body;
  }
  if (length == room) return front + fraction;
  if (length - room <= kMaxOverflow) return "%" + front + fraction;
  return "%" + Scientific(value);
}

std::string FormatText(int width, const std::string& text) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

}  // namespace

std::string FormatTemplate(std::string_view tmpl, const std::vector<TemplateValue>& values) {
  std::string out;
  std::size_t next = 0;
  for (;;) {
    bool any_field = false;
    for (std::size_t pos = 0; pos < tmpl.size();) {
      char c = tmpl[pos];
      if (c == '_' && pos + 1 < tmpl.size()) {
        out += tmpl[pos + 1];
        pos += 2;
        continue;
      }
      NumericField numeric = ScanNumericField(tmpl, pos);
      int text_width = ScanTextField(tmpl, pos);
      int width = numeric.width ? numeric.width : text_width ? text_width : c == '!' ? 1 : 0;
      if (width == 0) {
        out += c;
        ++pos;
        continue;
      }
      any_field = true;
      if (next == values.size()) return out;
      const TemplateValue& value = values[next++];
      if (numeric.width) {
        out += FormatNumber(numeric, NumberOf(value));
      } else if (text_width) {
        out += FormatText(text_width, TextOf(value));
      } else {
        const std::string& text = TextOf(value);
        out += text.empty() ? ' ' : text.front();
      }
      pos += width;
    }
    // Values left over start the template again; a template without fields
    // takes none, so it is printed once.
    if (!any_field || next == values.size()) return out;
  }
}

}  // namespace tw
