#pragma once
// The PC text screen as data: two pages of 80x25 cells, each a code-page-437
// character with a foreground and background colour 0-15. Rows and columns
// are 1-based. Drawing goes to the drawing page; the backend shows the shown
// page. The field editor reads cells back from the drawing page, so the
// screen is the only store of what the user typed.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

using Page = std::array<Cell, kScreenRows * kScreenCols>;

class TextScreen {
 public:
  TextScreen();

  // Colours 0-15; anything else raises the illegal-argument error (5).
  void SetColors(int fg, int bg);
  void SetForeground(int fg);
  void SetBorder(int color);
  int fg() const { return fg_; }
  int bg() const { return bg_; }
  int border() const { return border_; }

  // Clears the drawing page in the current colours; cursor to row 1, col 1.
  void Clear();
  // Places the cursor; rows 1-25, columns 1-80, else error 5.
  void Locate(int row, int col);
  void SetCursorVisible(bool visible);
  void SetCursorShape(int start_line, int end_line);
  int cursor_row() const { return row_; }
  int cursor_col() const { return col_; }
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_start() const { return cursor_start_; }
  int cursor_end() const { return cursor_end_; }

  // Writes code-page-437 text at the cursor in the current colours and moves
  // the cursor on. Text passing column 80 wraps to the next row; passing row
  // 24 scrolls rows 1-24 up one row (row 25 never scrolls).
  void Write(std::string_view cp437);
  void Write(char ch) { Write(std::string_view(&ch, 1)); }
  // Ends the line: cursor to column 1 of the next row, scrolling as Write.
  void NewLine();
  // Write then NewLine.
  void Print(std::string_view cp437) {
    Write(cp437);
    NewLine();
  }

  // The character of a cell of the drawing page.
  std::uint8_t CharAt(int row, int col) const;
  // Characters first..last of a row of the drawing page.
  std::string TextAt(int row, int first_col, int last_col) const;
  const Cell& DrawnCell(int row, int col) const;
  const Cell& ShownCell(int row, int col) const;

  // Pages 0 and 1; anything else raises error 5.
  void SetDrawPage(int page);
  void SetShownPage(int page);
  int draw_page() const { return draw_page_; }
  int shown_page() const { return shown_page_; }
  const Page& page(int p) const { return pages_[p]; }

  // Back to the state of a freshly reset 80x25 text screen.
  void Reset();

 private:
  Cell& At(int page, int row, int col);
  void ScrollUp();

  std::array<Page, 2> pages_;
  int draw_page_ = 0;
  int shown_page_ = 0;
  int row_ = 1;
  int col_ = 1;
  int fg_ = 7;
  int bg_ = 0;
  int border_ = 0;
  bool cursor_visible_ = false;
  int cursor_start_ = 6;
  int cursor_end_ = 7;
};

}  // namespace tw
