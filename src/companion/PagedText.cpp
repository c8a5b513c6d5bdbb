#include "companion/PagedText.h"

#include <algorithm>

#include "kit/Frame.h"

namespace tw {
namespace {

constexpr int kFirstRow = 7;
constexpr int kRowsPerPage = 15;
constexpr int kWidth = 76;

// The lines cut into pieces that fit the screen's width.
std::vector<std::string> ScreenLines(const std::vector<std::string>& lines) {
  std::vector<std::string> pieces;
  for (const std::string& line : lines) {
    for (std::size_t from = 0; from == 0 || from < line.size(); from += kWidth)
      pieces.push_back((from == 0 ? "" : "  ") + line.substr(from, kWidth));
  }
  return pieces;
}

void ShowPage(Session& s, const PagedText& text, const std::vector<std::string>& lines, int page,
              int pages) {
  DrawFrame(s);
  WriteAt(s, 5, text.heading_col, text.heading);
  const int first = page * kRowsPerPage;
  const int last = std::min(static_cast<int>(lines.size()), first + kRowsPerPage);
  for (int i = first; i < last; ++i) WriteAt(s, kFirstRow + i - first, 3, lines[i]);
  WriteAt(s, 23, 3, pages > 1 ? text.prompt_paged : text.prompt);
}

}  // namespace

Key ShowPagedText(Session& s, const PagedText& text, const std::function<bool(Key)>& ends) {
  const std::vector<std::string> lines = ScreenLines(text.lines);
  const int pages = std::max(1, static_cast<int>((lines.size() + kRowsPerPage - 1) / kRowsPerPage));
  int page = 0;
  for (;;) {
    ShowPage(s, text, lines, page, pages);
    Key key = s.console.ReadKey();
    if (ends(key)) return key;
    if (!key.extended()) continue;
    if (key.scan == scan::kPgDn) page = std::min(page + 1, pages - 1);
    if (key.scan == scan::kPgUp) page = std::max(page - 1, 0);
  }
}

}  // namespace tw
