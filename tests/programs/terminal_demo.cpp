// Shows a few glyphs and colours on the terminal console and echoes every
// key it reads; "q" ends it, "t" throws an exception nobody catches, "x"
// leaves through exit() past the console, "r" releases the terminal, shows
// its modes and reads a line in the shell's way before taking it back. The terminal tests drive it
// through tmux.

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "cli/Settings.h"
#include "console/TerminalConsole.h"

namespace {

constexpr std::uint8_t kBoxCorner = 201;
constexpr std::uint8_t kBoxLine = 205;
constexpr std::uint8_t kBoxRightCorner = 187;
constexpr std::uint8_t kUpperHalfBlock = 223;
constexpr std::uint8_t kSmiley = 1;

void DrawDemo(tw::TextScreen& screen, bool monochrome) {
  screen.SetBorder(1);
  screen.Locate(1, 1);
  screen.Write("GLYPHS ");
  screen.Write(std::string{static_cast<char>(kBoxCorner), static_cast<char>(kBoxLine),
                           static_cast<char>(kBoxRightCorner), ' ',
                           static_cast<char>(kUpperHalfBlock), ' ', static_cast<char>(kSmiley)});
  screen.Locate(2, 1);
  screen.SetColors(4, 0);
  screen.Write("RED");
  screen.SetColors(7, 1);
  screen.Write("ONBLUE");
  screen.SetColors(14, 1);
  screen.Write("YELLOW");
  screen.SetColors(0, 15);
  screen.Write("HIGHLIGHT");
  screen.SetColors(7, 0);
  screen.Locate(3, 1);
  screen.Write(monochrome ? "MONO 1" : "MONO 0");
  screen.Locate(25, 80);
  screen.Write("Z");
  screen.Locate(5, 10);
  screen.SetCursorVisible(true);
}

}  // namespace

int main() {
  tw::TerminalConsole console(tw::ReadSettings().terminal);
  tw::TextScreen& screen = console.screen();
  DrawDemo(screen, console.Monochrome());
  for (int count = 1;; ++count) {
    tw::Key key = console.ReadKey();
    if (key.code == 'q') return 0;
    if (key.code == 't') throw std::runtime_error("uncaught");
    if (key.code == 'x') std::exit(5);
    if (key.code == 'r') {
      console.Release();
      std::fflush(stdout);
      if (std::system("stty -a") != 0) return 1;
      std::printf("RELEASED, type a line: ");
      std::fflush(stdout);
      char line[80];
      if (std::fgets(line, sizeof line, stdin) == nullptr) return 1;
    }
    char text[40];
    std::snprintf(text, sizeof text, "KEY %d %d/%d ", count, key.code, key.scan);
    screen.Locate(10, 1);
    screen.Write(text);
    screen.Locate(5, 10);
  }
}
