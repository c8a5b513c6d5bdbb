#pragma once
// Code page 437, the PC's character set, to and from Unicode and UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// The glyph of a code: 1-31 and 127 as their PC glyphs; 0 and 255 as blanks
// (they show as blanks on the PC screen).
char32_t Cp437ToUnicode(std::uint8_t code);
// The code of a Unicode character, or -1 when code page 437 has none.
// Plain ASCII maps to itself (control characters included).
int UnicodeToCp437(char32_t ch);

std::string Cp437ToUtf8(std::string_view cp437);
void AppendUtf8(std::string& out, char32_t ch);
inline constexpr int kMostUtf8Bytes = 4;
// Writes the UTF-8 bytes of `ch` at `out`, which has room for
// kMostUtf8Bytes (three for a character of code page 437); returns the end
// of them.
char* PutUtf8(char* out, char32_t ch);

// Decodes the UTF-8 character at `pos` and moves `pos` past it. A malformed
// sequence (a stray or missing continuation byte, an overlong form, an
// encoded surrogate, a code past U+10FFFF) gives kBadUtf8 and moves `pos`
// past its first byte only.
inline constexpr char32_t kBadUtf8 = 0xFFFFFFFF;
char32_t DecodeUtf8(std::string_view utf8, std::size_t& pos);

// Decodes UTF-8 into code-page-437 codes; characters without a code become
// '?'. Malformed bytes are taken as single Latin-1 characters.
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace tw
