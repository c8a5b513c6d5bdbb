#include "console/TerminalConsole.h"

#define NCURSES_NOMACROS
#include <langinfo.h>
#include <ncursesw/curses.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "console/TerminalKeys.h"
#include "console/TerminalLayout.h"
#include "console/TerminalRestore.h"
#include "text/Cp437.h"

namespace tw {
namespace {

constexpr int kEscapeDelayMs = 25;
constexpr double kTicksPerSecond = 18.2;
constexpr int kLowestAudibleHz = 20;
constexpr int kHighestAudibleHz = 20000;
constexpr int kCursorHidden = 0;
constexpr int kCursorUnderline = 1;
constexpr int kCursorBlock = 2;
// A PC cursor of more than half the cell's scan lines counts as a block.
constexpr int kBlockCursorLines = 4;

// Wide-character output needs a UTF-8 character type; only LC_CTYPE is
// changed, so number formatting elsewhere keeps the C locale.
void UseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

int TerminalColors() {
  int colors = tigetnum("colors");
  return colors < 0 ? 0 : colors;
}

}  // namespace

TerminalConsole::TerminalConsole(TerminalSettings settings) : settings_(std::move(settings)) {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    throw std::runtime_error(
        "standard input and output must be a terminal (--keys runs without one)");
  }
  UseUtf8Characters();
  SaveTerminalModes(STDIN_FILENO);
  terminal_ = newterm(settings_.term.c_str(), stdout, stdin);
  if (terminal_ == nullptr)
    throw std::runtime_error("cannot use the terminal type \"" + settings_.term + "\"");
  set_term(terminal_);
  cbreak();  // keeps ^C a signal, so it ends the program even inside a key wait
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  DefineCommonKeySequences();
  int colors = TerminalColors();
  monochrome_ = colors < 8 || settings_.monochrome;
  color_mode_ = ChooseColorMode(colors, settings_.no_color, monochrome_);
  if (color_mode_ != ColorMode::kNone) start_color();
  ArmTerminalRestore(STDOUT_FILENO);
}

TerminalConsole::~TerminalConsole() {
  if (!released_) endwin();
  DisarmTerminalRestore();
  delscreen(terminal_);
}

void TerminalConsole::Release() {
  if (released_) return;
  endwin();
  std::fflush(stdout);
  released_ = true;
  SetTerminalRestoreActive(false);
}

void TerminalConsole::Invalidate() {
  drawn_.reset();
  drawn_border_ = -1;
  cursor_mode_ = -1;
}

bool TerminalConsole::TooSmall() const {
  return LINES < kScreenRows || COLS < kScreenCols;
}

void TerminalConsole::Present() {
  if (released_) {
    released_ = false;
    SetTerminalRestoreActive(true);
    clearok(curscr, TRUE);
    Invalidate();
  }
  if (TooSmall()) {
    ShowTooSmall();
    return;
  }
  if (showing_too_small_ || !drawn_ || drawn_size_ != std::pair(LINES, COLS)) {
    showing_too_small_ = false;
    drawn_size_ = {LINES, COLS};
    origin_ = CentredOrigin(LINES, COLS);
    erase();
    Invalidate();
  }
  DrawPage(screen_.page(screen_.shown_page()));
  DrawBorder();
  PlaceCursor();
  refresh();
}

void TerminalConsole::ShowTooSmall() {
  if (!showing_too_small_) Invalidate();
  showing_too_small_ = true;
  erase();
  attrset(A_NORMAL);
  const std::vector<std::string> lines = TooSmallMessage(LINES, COLS);
  for (int row = 0; row < LINES && row < static_cast<int>(lines.size()); ++row)
    mvaddnstr(row, 0, lines[row].c_str(), COLS);
  if (cursor_mode_ != kCursorHidden) curs_set(kCursorHidden);
  cursor_mode_ = kCursorHidden;
  refresh();
}

void TerminalConsole::DrawPage(const Page& page) {
  std::array<cchar_t, kScreenCols> row_cells;
  for (int row = 0; row < kScreenRows; ++row) {
    const Cell* cells = &page[row * kScreenCols];
    if (drawn_ && std::equal(cells, cells + kScreenCols, &(*drawn_)[row * kScreenCols])) continue;
    for (int col = 0; col < kScreenCols; ++col) {
      const Cell& cell = cells[col];
      CellLook look = LookOf(cell.fg, cell.bg, color_mode_);
      attr_t attrs = (look.bold ? A_BOLD : A_NORMAL) | (look.reverse ? A_REVERSE : A_NORMAL);
      short pair = color_mode_ == ColorMode::kNone ? 0 : PairFor(look.fg, look.bg);
      wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
      setcchar(&row_cells[col], glyph, attrs, pair, nullptr);
    }
    mvadd_wchnstr(origin_.row + row, origin_.col, row_cells.data(), kScreenCols);
  }
  drawn_ = page;
}

void TerminalConsole::DrawBorder() {
  if (drawn_border_ == screen_.border() || (LINES == kScreenRows && COLS == kScreenCols)) return;
  CellLook look = LookOf(7, screen_.border(), color_mode_);
  short pair = color_mode_ == ColorMode::kNone ? 0 : PairFor(look.fg, look.bg);
  cchar_t blank;
  wchar_t space[2] = {L' ', L'\0'};
  setcchar(&blank, space, look.reverse ? A_REVERSE : A_NORMAL, pair, nullptr);
  // Whole rows above and below the page, and beside it its left and right.
  const int page_end = origin_.col + kScreenCols;
  for (int row = 0; row < LINES; ++row) {
    if (row < origin_.row || row >= origin_.row + kScreenRows) {
      mvhline_set(row, 0, &blank, COLS);
      continue;
    }
    if (origin_.col > 0) mvhline_set(row, 0, &blank, origin_.col);
    if (page_end < COLS) mvhline_set(row, page_end, &blank, COLS - page_end);
  }
  drawn_border_ = screen_.border();
}

void TerminalConsole::PlaceCursor() {
  int mode = kCursorHidden;
  if (screen_.cursor_visible()) {
    bool block = screen_.cursor_end() - screen_.cursor_start() + 1 > kBlockCursorLines;
    mode = block ? kCursorBlock : kCursorUnderline;
  }
  if (mode != cursor_mode_) {
    // Terminals without a block cursor show their usual one.
    if (curs_set(mode) == ERR && mode == kCursorBlock) curs_set(kCursorUnderline);
    cursor_mode_ = mode;
  }
  move(origin_.row + screen_.cursor_row() - 1, origin_.col + screen_.cursor_col() - 1);
}

short TerminalConsole::PairFor(short fg, short bg) {
  short& pair = pairs_[(fg & 15) * 16 + (bg & 15)];
  if (pair != 0) return pair;
  if (next_pair_ >= COLOR_PAIRS) {
    // Out of pairs (only on terminals with very few): the foreground on black.
    return bg == COLOR_BLACK ? 0 : PairFor(fg, COLOR_BLACK);
  }
  init_pair(next_pair_, fg, bg);
  pair = next_pair_++;
  return pair;
}

Key TerminalConsole::ReadKey() {
  for (;;) {
    Present();
    wint_t input = 0;
    errno = 0;
    int status = get_wch(&input);
    if (status == ERR) {
      if (errno == EINTR) continue;
      // The terminal is gone without a hang-up signal: end as on one.
      std::raise(SIGHUP);
      continue;
    }
    if (status == KEY_CODE_YES && input == KEY_RESIZE) continue;
    if (TooSmall()) continue;
    if (std::optional<Key> key = KeyOfInput(status, input)) return *key;
  }
}

void TerminalConsole::Tone(int hertz, double ticks) {
  Present();
  if (settings_.sound && hertz >= kLowestAudibleHz && hertz <= kHighestAudibleHz) beep();
  if (ticks > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(ticks / kTicksPerSecond));
  }
}

}  // namespace tw
