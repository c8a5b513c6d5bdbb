#pragma once
// How a cell's PC colours look on a terminal. The PC numbers its colours
// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey
// and 8-15 their bright forms; curses puts red and blue the other way round.

namespace tw {

enum class ColorMode {
  kSixteen,  // all 16 colours, the bright ones as colours 8-15
  kEight,    // a bright foreground is its base colour in bold; a bright
             // background its base colour
  kNone,     // no colours sent: a background other than black is reverse
             // video, a bright foreground bold
};

// NO_COLOR (any non-empty value) and a monochrome display send no colours.
ColorMode ChooseColorMode(int terminal_colors, bool no_color, bool monochrome);

struct CellLook {
  short fg = -1;  // curses colour numbers; -1 in ColorMode::kNone
  short bg = -1;
  bool bold = false;
  bool reverse = false;
  bool operator==(const CellLook&) const = default;
};

// The curses colour of a PC colour 0-7.
short CursesColor(int pc_color);

CellLook LookOf(int pc_fg, int pc_bg, ColorMode mode);

}  // namespace tw
