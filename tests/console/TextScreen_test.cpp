/*
 * Checks a text screen of 25 rows by 80 columns with two pages, one being drawn on and one being
 * shown, which may differ. Each test starts from a fresh screen, moves the cursor, writes, and
 * reads cells back by row and column, both counted from 1. Colours, cursor and drawing page are
 * state that carries over from call to call, so the order of calls in a test matters. Rows 1 to 24
 * scroll together, while row 25 stays put.
 */
#include "console/TextScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "text/ErrorCode.h"

namespace tw {
namespace {

// Turns a thrown DeviceError into its code so that a refusal can be compared in one expression. 0
// means the action returned normally; an exception of another type is not caught and fails the
// test.
int ErrorOf(auto&& action) {
  try {
    action();
  } catch (const DeviceError& e) {
    return e.code();
  }
  return 0;
}

TEST(TextScreen, StartsBlankInLightGreyOnBlackWithCursorHome) {
  TextScreen screen;
  EXPECT_EQ(screen.DrawnCell(1, 1), (Cell{' ', 7, 0}));
  EXPECT_EQ(screen.DrawnCell(25, 80), (Cell{' ', 7, 0}));
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_col(), 1);
  EXPECT_EQ(screen.draw_page(), 0);
  EXPECT_EQ(screen.shown_page(), 0);
}

TEST(TextScreen, WritesInCurrentColoursAndMovesCursorOn) {
  TextScreen screen;
  screen.SetColors(14, 1);
  screen.Locate(5, 10);
  screen.Write("Hi");
  // Only the foreground changes here: the background 1 set earlier must still be in force for the
  // '!' below.
  screen.SetForeground(3);
  screen.Write('!');
  EXPECT_EQ(screen.DrawnCell(5, 10), (Cell{'H', 14, 1}));
  EXPECT_EQ(screen.DrawnCell(5, 11), (Cell{'i', 14, 1}));
  EXPECT_EQ(screen.DrawnCell(5, 12), (Cell{'!', 3, 1}));
  EXPECT_EQ(screen.TextAt(5, 9, 13), " Hi! ");
  EXPECT_EQ(screen.cursor_row(), 5);
  EXPECT_EQ(screen.cursor_col(), 13);
}

TEST(TextScreen, ClearFillsDrawingPageInCurrentColoursOnly) {
  TextScreen screen;
  // Page 1 is shown while drawing stays on page 0, so the clear can be seen to leave the shown
  // page in its starting colours.
  screen.SetShownPage(1);
  screen.Write("x");
  screen.SetColors(2, 4);
  screen.Locate(9, 9);
  screen.Clear();
  EXPECT_EQ(screen.DrawnCell(1, 1), (Cell{' ', 2, 4}));
  EXPECT_EQ(screen.DrawnCell(25, 80), (Cell{' ', 2, 4}));
  EXPECT_EQ(screen.ShownCell(1, 1), (Cell{' ', 7, 0}));
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_col(), 1);
}

TEST(TextScreen, DrawingAndShownPagesAreSeparate) {
  TextScreen screen;
  screen.SetDrawPage(1);
  screen.Write("B");
  EXPECT_EQ(screen.CharAt(1, 1), 'B');
  EXPECT_EQ(screen.ShownCell(1, 1).ch, ' ');
  screen.SetShownPage(1);
  EXPECT_EQ(screen.ShownCell(1, 1).ch, 'B');
  screen.SetDrawPage(0);
  EXPECT_EQ(screen.CharAt(1, 1), ' ');
  EXPECT_EQ(screen.page(1)[0].ch, 'B');
}

TEST(TextScreen, FillingColumn80WrapsToNextRow) {
  TextScreen screen;
  screen.Locate(3, 79);
  // 'a' goes to column 79 and 'b' to column 80. The cursor wraps as soon as column 80 is filled,
  // without waiting for another character.
  screen.Write("ab");
  EXPECT_EQ(screen.CharAt(3, 80), 'b');
  EXPECT_EQ(screen.cursor_row(), 4);
  EXPECT_EQ(screen.cursor_col(), 1);
  screen.Write("c");
  EXPECT_EQ(screen.CharAt(4, 1), 'c');
}

TEST(TextScreen, FillingColumn80OfRow24ScrollsRows1To24) {
  TextScreen screen;
  screen.Locate(1, 1);
  screen.Write("top");
  screen.Locate(25, 1);
  screen.Write("status");
  screen.Locate(24, 80);
  // Filling the last cell of row 24 scrolls at once, which carries 'z' up to row 23, pushes "top"
  // off row 1 and leaves the cursor on row 24.
  screen.Write("z");
  EXPECT_EQ(screen.CharAt(23, 80), 'z');
  EXPECT_EQ(screen.TextAt(1, 1, 3), "   ");
  EXPECT_EQ(screen.TextAt(25, 1, 6), "status");
  EXPECT_EQ(screen.cursor_row(), 24);
  EXPECT_EQ(screen.cursor_col(), 1);
}

TEST(TextScreen, Row25NeverScrolls) {
  TextScreen screen;
  screen.Locate(24, 1);
  screen.Write("keep");
  screen.Locate(25, 78);
  // Starting at column 78, "abc" fills columns 78 to 80 and 'd' wraps to column 1 of the same row,
  // since there is no row below and no scroll.
  screen.Write("abcd");
  EXPECT_EQ(screen.TextAt(25, 78, 80), "abc");
  EXPECT_EQ(screen.CharAt(25, 1), 'd');
  EXPECT_EQ(screen.TextAt(24, 1, 4), "keep");
  screen.Print("e");
  EXPECT_EQ(screen.cursor_row(), 25);
  EXPECT_EQ(screen.cursor_col(), 1);
  EXPECT_EQ(screen.TextAt(24, 1, 4), "keep");
}

TEST(TextScreen, ScrolledInRowTakesCurrentColours) {
  TextScreen screen;
  screen.SetColors(7, 1);
  screen.Locate(24, 1);
  screen.Print("x");
  EXPECT_EQ(screen.DrawnCell(23, 1), (Cell{'x', 7, 1}));
  EXPECT_EQ(screen.DrawnCell(24, 1), (Cell{' ', 7, 1}));
  EXPECT_EQ(screen.DrawnCell(25, 1), (Cell{' ', 7, 0}));
}

// Lines printed from the middle of the screen scroll it so that the last line
// printed ends on row 23 and the first has moved up to row 1.
TEST(TextScreen, PrintingPastRow24ScrollsLinesUp) {
  TextScreen screen;
  screen.Locate(12, 33);
  for (int i = 0; i < 23; ++i) {
    screen.Locate(screen.cursor_row(), 33);
    screen.Print("line" + std::to_string(i));
  }
  EXPECT_EQ(screen.TextAt(1, 33, 37), "line0");
  EXPECT_EQ(screen.TextAt(2, 33, 37), "line1");
  EXPECT_EQ(screen.TextAt(22, 33, 38), "line21");
  EXPECT_EQ(screen.TextAt(23, 33, 38), "line22");
  EXPECT_EQ(screen.TextAt(24, 1, 80), std::string(80, ' '));
  EXPECT_EQ(screen.cursor_row(), 24);
}

TEST(TextScreen, CursorStateAndReset) {
  TextScreen screen;
  screen.SetCursorVisible(true);
  screen.SetCursorShape(0, 7);
  screen.SetBorder(9);
  screen.SetDrawPage(1);
  // Written on page 1 so that the reset is seen to blank that page too, not just page 0, to which
  // drawing returns.
  screen.Write("q");
  EXPECT_TRUE(screen.cursor_visible());
  EXPECT_EQ(screen.cursor_start(), 0);
  EXPECT_EQ(screen.cursor_end(), 7);
  EXPECT_EQ(screen.border(), 9);
  screen.Reset();
  EXPECT_FALSE(screen.cursor_visible());
  EXPECT_EQ(screen.border(), 0);
  EXPECT_EQ(screen.draw_page(), 0);
  EXPECT_EQ(screen.page(1)[0].ch, ' ');
}

TEST(TextScreen, ArgumentsOutOfRangeRaiseIllegalArgument) {
  TextScreen screen;
  EXPECT_EQ(ErrorOf([&] { screen.SetColors(16, 0); }), err::kIllegalArgument);
  // The foreground 0 is valid and only the background is wrong. The check below that the
  // foreground is still 7 therefore shows that both values are tested before either is stored.
  EXPECT_EQ(ErrorOf([&] { screen.SetColors(0, -1); }), err::kIllegalArgument);
  EXPECT_EQ(ErrorOf([&] { screen.SetForeground(-1); }), err::kIllegalArgument);
  EXPECT_EQ(ErrorOf([&] { screen.SetBorder(16); }), err::kIllegalArgument);
  EXPECT_EQ(ErrorOf([&] { screen.Locate(0, 1); }), err::kIllegalArgument);
  EXPECT_EQ(ErrorOf([&] { screen.Locate(26, 1); }), err::kIllegalArgument);
  EXPECT_EQ(ErrorOf([&] { screen.Locate(1, 81); }), err::kIllegalArgument);
  EXPECT_EQ(ErrorOf([&] { screen.SetDrawPage(2); }), err::kIllegalArgument);
  EXPECT_EQ(ErrorOf([&] { screen.SetShownPage(-1); }), err::kIllegalArgument);
  EXPECT_EQ(ErrorOf([&] { screen.CharAt(1, 0); }), err::kIllegalArgument);
  // A refused call changes nothing.
  EXPECT_EQ(screen.fg(), 7);
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.draw_page(), 0);
}

}  // namespace
}  // namespace tw
