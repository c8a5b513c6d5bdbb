#pragma once
// How the dump shows the values of a record.

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// Two decimals, halves away from zero.
std::string FormatAmount(double value);

// A code-page-437 text in UTF-8, zero bytes as blanks, trailing blanks removed.
std::string ShownText(std::string_view cp437);

// A CSV field, quoted (RFC 4180) when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text);

// The bytes in hexadecimal, two lower-case digits a byte.
std::string HexBytes(std::string_view bytes);

// A time (seconds since 1970) by `format` of strftime, in local time or UTC.
std::string TimeOf(std::int64_t when, const char* format, bool utc);

}  // namespace tw
