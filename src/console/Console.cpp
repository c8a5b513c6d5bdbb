#include "console/Console.h"

#include <utility>
#include <vector>

namespace tw {

namespace {

constexpr int kScrollingRows = 24;

bool Echoed(std::uint8_t code) {
  return (code >= 32 && code <= 126) || code >= 128;
}

}  // namespace

std::string Console::InputLine() {
  std::string line;
  // Where each character of the line was written, so Backspace can blank its
  // cell even after the line wrapped or scrolled the screen.
  std::vector<std::pair<int, int>> places;
  bool was_visible = screen_.cursor_visible();
  screen_.SetCursorVisible(true);
  for (;;) {
    Key key = ReadKey();
    if (key.extended()) continue;
    if (key.code == key::kEnter) break;
    if (key.code == key::kBackspace) {
      if (line.empty()) continue;
      auto [row, col] = places.back();
      places.pop_back();
      line.pop_back();
      if (row < 1) continue;  // its row has scrolled off the screen
      screen_.Locate(row, col);
      screen_.Write(' ');
      screen_.Locate(row, col);
      continue;
    }
    if (!Echoed(key.code)) continue;
    int row = screen_.cursor_row();
    int col = screen_.cursor_col();
    screen_.Write(static_cast<char>(key.code));
    places.emplace_back(row, col);
    line += static_cast<char>(key.code);
    bool scrolled = row == kScrollingRows && col == kScreenCols;
    if (scrolled)
      for (auto& place : places) --place.first;
  }
  screen_.SetCursorVisible(was_visible);
  return line;
}

}  // namespace tw
