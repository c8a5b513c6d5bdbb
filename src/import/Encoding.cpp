/*
 * Finds a text encoding by its name and rewrites a file's bytes as UTF-8. Input said to be UTF-8
 * is checked and copied unchanged, while the single-byte encodings are converted byte by byte and
 * cannot fail.
 */
#include "import/Encoding.h"

#include <array>
#include <cctype>
#include <cstdint>

#include "text/Cp437.h"

namespace tw {
namespace {

// Codes 0x80-0x9F of cp1252; 0 where it defines none.
// clang-format off
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
// clang-format on

std::string Folded(std::string_view name) {
  // Dropping "-" and "_" lets one spelling stand for many: "ISO-8859-1" and "iso_8859_1" both
  // become "iso88591".
  std::string folded;
  for (char c : name)
    if (c != '-' && c != '_')
      folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

}  // namespace

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
  std::string folded = Folded(name);
  if (folded == "utf8") return TextEncoding::kUtf8;
  if (folded == "latin1" || folded == "iso88591" || folded == "l1") return TextEncoding::kLatin1;
  if (folded == "cp1252" || folded == "windows1252") return TextEncoding::kCp1252;
  return std::nullopt;
}

std::optional<std::string> ToUtf8(std::string_view bytes, TextEncoding encoding) {
  std::string utf8;
  utf8.reserve(bytes.size());
  if (encoding == TextEncoding::kUtf8) {
    for (std::size_t pos = 0; pos < bytes.size();) {
      std::size_t start = pos;
      // DecodeUtf8 moves `pos` past one character, so the bytes from `start` to `pos` are that
      // character. One bad sequence refuses the whole text.
      if (DecodeUtf8(bytes, pos) == kBadUtf8) return std::nullopt;
      utf8.append(bytes.substr(start, pos - start));
    }
    return utf8;
  }
  for (char c : bytes) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and miss
    // the range test below.
    auto code = static_cast<std::uint8_t>(c);
    char32_t ch = code;
    if (encoding == TextEncoding::kCp1252 && code >= 0x80 && code < 0xA0 &&
        kCp1252High[code - 0x80] != 0)
      ch = kCp1252High[code - 0x80];
    AppendUtf8(utf8, ch);
  }
  return utf8;
}

}  // namespace tw
