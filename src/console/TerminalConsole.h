#pragma once
// The console on a real terminal, through ncursesw. It shows the shown page
// of the text screen centred on the terminal (the rest in the border
// colour), code-page-437 glyphs in UTF-8 and the PC's colours in the
// terminal's order. A terminal smaller than 80x25 shows what it lacks until
// it is made large enough. The terminal is given back on every way out
// (TerminalRestore.h).

#include <array>
#include <optional>
#include <utility>

#include "console/Console.h"
#include "console/TerminalColors.h"
#include "console/TerminalLayout.h"
#include "console/TerminalSettings.h"

typedef struct screen SCREEN;

namespace tw {

class TerminalConsole : public Console {
 public:
  // Takes over standard input and output, which must be a terminal (else
  // std::runtime_error with a message saying so).
  explicit TerminalConsole(TerminalSettings settings);
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Blocks until a key the system knows; keys typed while the terminal is
  // too small are dropped.
  Key ReadKey() override;
  void Present() override;
  // Waits the tone's duration; an audible one (20-20000 Hz) rings the bell.
  void Tone(int hertz, double ticks) override;
  bool Monochrome() const override { return monochrome_; }
  // Ends curses mode; the next Present() takes the terminal again.
  void Release() override;

 private:
  bool TooSmall() const;
  void ShowTooSmall();
  void DrawPage(const Page& page);
  void DrawBorder();
  void PlaceCursor();
  short PairFor(short fg, short bg);
  void Invalidate();

  TerminalSettings settings_;
  SCREEN* terminal_ = nullptr;
  ColorMode color_mode_ = ColorMode::kNone;
  bool monochrome_ = false;
  bool released_ = false;
  bool showing_too_small_ = false;
  std::optional<Page> drawn_;       // what the terminal shows, when known
  std::pair<int, int> drawn_size_;  // the terminal's rows and columns then
  PageOrigin origin_;               // where the page stands on it
  int drawn_border_ = -1;
  int cursor_mode_ = -1;  // the last curs_set() value
  std::array<short, 256> pairs_{};
  short next_pair_ = 1;
};

}  // namespace tw
