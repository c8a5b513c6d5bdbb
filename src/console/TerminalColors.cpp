/*
 * Turns the PC's 16 colour numbers into curses colours and attributes, with the mode from
 * ChooseColorMode deciding in LookOf whether brightness and background are sent as colour numbers,
 * bold or reverse video.
 */
#include "console/TerminalColors.h"

#include <ncursesw/curses.h>

namespace tw {
namespace {

constexpr int kBright = 8;

bool IsBright(int pc_color) {
  return (pc_color & kBright) != 0;
}

}  // namespace

ColorMode ChooseColorMode(int terminal_colors, bool no_color, bool monochrome) {
  if (no_color || monochrome || terminal_colors < 8) return ColorMode::kNone;
  return terminal_colors >= 16 ? ColorMode::kSixteen : ColorMode::kEight;
}

short CursesColor(int pc_color) {
  static constexpr short kByPcColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                          COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  return kByPcColor[pc_color & 7];
}

CellLook LookOf(int pc_fg, int pc_bg, ColorMode mode) {
  CellLook look;
  switch (mode) {
    case ColorMode::kSixteen:
      // Bright red, 12, has the base 4, which CursesColor turns into curses 1, and the 8 added
      // back makes it 9.
      look.fg = static_cast<short>(CursesColor(pc_fg) + (IsBright(pc_fg) ? kBright : 0));
      look.bg = static_cast<short>(CursesColor(pc_bg) + (IsBright(pc_bg) ? kBright : 0));
      break;
    case ColorMode::kEight:
      look.fg = CursesColor(pc_fg);
      look.bg = CursesColor(pc_bg);
      look.bold = IsBright(pc_fg);
      break;
    case ColorMode::kNone:
      look.bold = IsBright(pc_fg);
      // Bright black, 8, counts as a background here too.
      look.reverse = (pc_bg & 15) != 0;
      break;
  }
  return look;
}

}  // namespace tw
