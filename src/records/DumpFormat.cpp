#include "records/DumpFormat.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "text/Cp437.h"

namespace tw {

std::string FormatAmount(double value) {
  // printf rounds the exact binary value correctly, ties to even; only exact
  // ties need moving away from zero. A tie is exact when value x 100 is a
  // half and the product itself was exact.
  double hundredths = value * 100;
  bool exact_product = std::fma(value, 100, -hundredths) == 0;
  if (exact_product && std::fabs(hundredths - std::trunc(hundredths)) == 0.5)
    value = (std::trunc(hundredths) + std::copysign(1.0, hundredths)) / 100;
  char text[400];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string shown = text;
  return shown == "-0.00" ? "0.00" : shown;
}

std::string ShownText(std::string_view cp437) {
  std::string text = Cp437ToUtf8(cp437);  // zero bytes become blanks
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string HexBytes(std::string_view bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char c : bytes) {
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

std::string TimeOf(std::int64_t when, const char* format, bool utc) {
  const std::time_t time = static_cast<std::time_t>(when);
  std::tm parts{};
  if (utc)
    gmtime_r(&time, &parts);
  else
    localtime_r(&time, &parts);
  char text[64];
  std::strftime(text, sizeof text, format, &parts);
  return text;
}

}  // namespace tw
