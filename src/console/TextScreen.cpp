/*
 * Keeps two pages of cells, a cursor and the current colours in memory and changes them as a PC
 * text screen would. Write stores characters one cell at a time and hands the end of a row to
 * NewLine, which moves down, scrolls through ScrollUp or stays on row 25. The cursor and the
 * colours are shared by both pages, so switching the drawing page leaves them as they are.
 */
#include "console/TextScreen.h"

#include <algorithm>

#include "text/ErrorCode.h"

namespace tw {

namespace {

// The last row that scrolls; the row below it stays put.
constexpr int kScrollRows = 24;
// Cursor scan lines are 0-31 on the PC's display adapters.
constexpr int kMaxScanLine = 31;

void CheckRange(int value, int low, int high) {
  if (value < low || value > high) RaiseError(err::kIllegalArgument);
}

// Row 1, column 1 gives 0, row 2, column 1 gives 80 and row 25, column 80 gives 1999, the last
// cell. Nothing is checked here, so callers pass positions already in range.
int Index(int row, int col) {
  return (row - 1) * kScreenCols + (col - 1);
}

}  // namespace

TextScreen::TextScreen() {
  Reset();
}

void TextScreen::Reset() {
  for (Page& page : pages_) page.fill(Cell{});
  draw_page_ = 0;
  shown_page_ = 0;
  row_ = 1;
  col_ = 1;
  fg_ = 7;
  bg_ = 0;
  border_ = 0;
  cursor_visible_ = false;
  cursor_start_ = 6;
  cursor_end_ = 7;
}

void TextScreen::SetColors(int fg, int bg) {
  CheckRange(fg, 0, 15);
  CheckRange(bg, 0, 15);
  fg_ = fg;
  bg_ = bg;
}

void TextScreen::SetForeground(int fg) {
  CheckRange(fg, 0, 15);
  fg_ = fg;
}

void TextScreen::SetBorder(int color) {
  CheckRange(color, 0, 15);
  border_ = color;
}

void TextScreen::Clear() {
  Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  pages_[draw_page_].fill(blank);
  row_ = 1;
  col_ = 1;
}

void TextScreen::Locate(int row, int col) {
  CheckRange(row, 1, kScreenRows);
  CheckRange(col, 1, kScreenCols);
  row_ = row;
  col_ = col;
}

void TextScreen::SetCursorVisible(bool visible) {
  cursor_visible_ = visible;
}

void TextScreen::SetCursorShape(int start_line, int end_line) {
  CheckRange(start_line, 0, kMaxScanLine);
  CheckRange(end_line, 0, kMaxScanLine);
  cursor_start_ = start_line;
  cursor_end_ = end_line;
}

void TextScreen::Write(std::string_view cp437) {
  for (char ch : cp437) {
    // Every byte becomes a cell, control codes too: a line feed in the text is stored as a
    // character and does not end the line.
    At(draw_page_, row_, col_) = {static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(fg_),
                                  static_cast<std::uint8_t>(bg_)};
    if (col_ < kScreenCols) {
      ++col_;
    } else {
      // The wrap comes as soon as column 80 is filled, not with the next character: 80 characters
      // written from row 3, column 1 leave the cursor at row 4, column 1.
      NewLine();
    }
  }
}

void TextScreen::NewLine() {
  col_ = 1;
  if (row_ < kScrollRows) {
    ++row_;
  } else if (row_ == kScrollRows) {
    ScrollUp();
  }
  // Row 25 lies outside the scrolling rows: the cursor stays on it.
}

void TextScreen::ScrollUp() {
  Page& page = pages_[draw_page_];
  auto first = page.begin();
  // Cells 80-1919 (rows 2-24) move to 0-1839. The ranges overlap, which std::copy allows here
  // because the destination begins before the source.
  std::copy(first + kScreenCols, first + Index(kScrollRows + 1, 1), first);
  Cell blank{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  std::fill(first + Index(kScrollRows, 1), first + Index(kScrollRows + 1, 1), blank);
}

std::uint8_t TextScreen::CharAt(int row, int col) const {
  return DrawnCell(row, col).ch;
}

std::string TextScreen::TextAt(int row, int first_col, int last_col) const {
  std::string text;
  for (int col = first_col; col <= last_col; ++col) text += static_cast<char>(CharAt(row, col));
  return text;
}

const Cell& TextScreen::DrawnCell(int row, int col) const {
  CheckRange(row, 1, kScreenRows);
  CheckRange(col, 1, kScreenCols);
  return pages_[draw_page_][Index(row, col)];
}

const Cell& TextScreen::ShownCell(int row, int col) const {
  CheckRange(row, 1, kScreenRows);
  CheckRange(col, 1, kScreenCols);
  return pages_[shown_page_][Index(row, col)];
}

void TextScreen::SetDrawPage(int page) {
  CheckRange(page, 0, 1);
  draw_page_ = page;
}

void TextScreen::SetShownPage(int page) {
  CheckRange(page, 0, 1);
  shown_page_ = page;
}

// Unchecked: Locate, NewLine and SetDrawPage keep the members that Write passes here in range.
Cell& TextScreen::At(int page, int row, int col) {
  return pages_[page][Index(row, col)];
}

}  // namespace tw
