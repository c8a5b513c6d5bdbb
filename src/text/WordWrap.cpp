#include "text/WordWrap.h"

#include <algorithm>

namespace tw {
namespace {

// The words of `text`, in order.
std::vector<std::string_view> WordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
    std::size_t end = std::min(text.find(' ', at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

}  // namespace

std::vector<std::string> WrapWords(std::string_view text, int width) {
  const std::size_t room = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  for (std::string_view word : WordsOf(text)) {
    if (!lines.empty() && lines.back().size() + 1 + word.size() <= room) {
      lines.back() += ' ';
      lines.back() += word;
      continue;
    }
    for (; word.size() > room; word.remove_prefix(room)) lines.emplace_back(word.substr(0, room));
    lines.emplace_back(word);
  }
  return lines;
}

}  // namespace tw
