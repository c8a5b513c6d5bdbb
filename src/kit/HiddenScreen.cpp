#include "kit/HiddenScreen.h"

#include <string>

#include "console/Glyphs.h"

namespace tw {
namespace {

using glyph::kDarkShade;
using glyph::kFullBlock;
using glyph::kLightShade;
using glyph::kMediumShade;

constexpr int kFlashes = 5;
constexpr int kPatternLines = 20;

void Flash(Session& s) {
  TextScreen& screen = s.screen();
  for (int i = 0; i < kFlashes; ++i) {
    screen.SetColors(0, 0);
    screen.Clear();
    s.console.Tone(2300, 3);
    screen.SetColors(s.colors.normal_fg, s.colors.normal_bg);
    screen.Clear();
    s.console.Tone(400, 1);
  }
}

// Prints one line from `col` of the cursor's row; the print scrolls the
// screen once the cursor has reached the bottom.
void PrintFrom(TextScreen& screen, int col, std::string_view text) {
  screen.Locate(screen.cursor_row(), col);
  screen.Print(text);
}

}  // namespace

void HiddenScreen(Session& s) {
  Flash(s);
  TextScreen& screen = s.screen();
  const std::string fade_in{kLightShade,  kLightShade, kMediumShade,
                            kMediumShade, kDarkShade,  kDarkShade};
  const std::string fade_out{kDarkShade,   kDarkShade,  kMediumShade,
                             kMediumShade, kLightShade, kLightShade};
  const std::string edge{kLightShade, kLightShade};

  screen.SetCursorVisible(false);
  screen.Locate(12, 1);
  PrintFrom(screen, 33, fade_in + std::string(3, kFullBlock) + fade_out);
  PrintFrom(screen, 33, edge + std::string(kHiddenWord) + edge);
  for (int i = 0; i < kPatternLines; ++i)
    PrintFrom(screen, 33, fade_in + kFullBlock + "^" + kFullBlock + fade_out);
  PrintFrom(screen, 34, "(Magic Word!)");
  s.console.ReadKey();
}

}  // namespace tw
