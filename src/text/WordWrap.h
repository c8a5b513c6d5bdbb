#pragma once
// A text broken into lines between its words.

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The words of `text` (separated by blanks) in lines of at most `width`
// characters, one blank between the words of a line. A word longer than
// `width` has a line of its own, broken after every `width` characters.
std::vector<std::string> WrapWords(std::string_view text, int width);

}  // namespace tw
