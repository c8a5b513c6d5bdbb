/*
 * Checks how PC colours become what curses can show: the colour numbers, the colour mode chosen
 * from the terminal's colour count and two switches that each turn colour off, and the look of a
 * cell in each mode. The functions work from their arguments alone, so no curses screen is
 * started.
 */
#include "console/TerminalColors.h"

#include <gtest/gtest.h>
#include <ncursesw/curses.h>

namespace tw {
namespace {

TEST(TerminalColors, PcOrderBecomesCursesOrder) {
  // Red and blue trade places between the two orders, which swaps the lowest and highest of the
  // three bits: PC 1 becomes 4 and PC 6 becomes 3, while 2 and 5 stay.
  const short expected[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(CursesColor(pc), expected[pc]) << pc;
}

TEST(TerminalColors, ModeFollowsTheTerminalAndTheSettings) {
  EXPECT_EQ(ChooseColorMode(256, false, false), ColorMode::kSixteen);
  EXPECT_EQ(ChooseColorMode(16, false, false), ColorMode::kSixteen);
  EXPECT_EQ(ChooseColorMode(8, false, false), ColorMode::kEight);
  EXPECT_EQ(ChooseColorMode(2, false, false), ColorMode::kNone);
  EXPECT_EQ(ChooseColorMode(256, true, false), ColorMode::kNone);
  EXPECT_EQ(ChooseColorMode(256, false, true), ColorMode::kNone);
}

TEST(TerminalColors, CellLooks) {
  struct Case {
    int fg, bg;
    ColorMode mode;
    CellLook expected;
  };
  // The two flags are bold and reverse. Foreground 14 is 8 + 6, bright yellow: sixteen colours
  // show it as 3 + 8, eight colours as 3 in bold, and without colour only the bold is left. There
  // -1 stands in for both colours, and a background other than black turns into reverse.
  const Case cases[] = {
      {7, 0, ColorMode::kSixteen, {COLOR_WHITE, COLOR_BLACK, false, false}},
      {14, 1, ColorMode::kSixteen, {COLOR_YELLOW + 8, COLOR_BLUE, false, false}},
      {0, 15, ColorMode::kSixteen, {COLOR_BLACK, COLOR_WHITE + 8, false, false}},
      {12, 4, ColorMode::kSixteen, {COLOR_RED + 8, COLOR_RED, false, false}},
      {14, 1, ColorMode::kEight, {COLOR_YELLOW, COLOR_BLUE, true, false}},
      // The default highlight: black on light grey.
      {0, 15, ColorMode::kEight, {COLOR_BLACK, COLOR_WHITE, false, false}},
      {7, 0, ColorMode::kNone, {-1, -1, false, false}},
      {15, 0, ColorMode::kNone, {-1, -1, true, false}},
      {0, 15, ColorMode::kNone, {-1, -1, false, true}},
      {14, 1, ColorMode::kNone, {-1, -1, true, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LookOf(c.fg, c.bg, c.mode), c.expected)
        << c.fg << " on " << c.bg << " mode " << static_cast<int>(c.mode);
  }
}

}  // namespace
}  // namespace tw
