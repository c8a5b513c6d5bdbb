#pragma once
// The ASCII words of statements and rules files: their case and their
// blanks.

#include <string>
#include <string_view>

namespace tw {

std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);

// `text` without the characters of `blanks` at either end.
std::string_view TrimmedOf(std::string_view text, std::string_view blanks);

}  // namespace tw
