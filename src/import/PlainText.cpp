/*
 * Changes the case of text and trims it; the case functions return copies, while TrimmedOf returns
 * a view into the caller's text, which must outlive it.
 */
#include "import/PlainText.h"

#include <cctype>

namespace tw {

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

std::string_view TrimmedOf(std::string_view text, std::string_view blanks) {
  std::size_t first = text.find_first_not_of(blanks);
  // Text of blanks alone ends here, with an empty view.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace tw
