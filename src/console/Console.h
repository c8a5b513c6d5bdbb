#pragma once
// The platform the programs run on: a PC-style text screen of two pages,
// the keyboard, the speaker and line input. Two backends implement it: the
// terminal (ncursesw) and the headless virtual screen driven by a key script.
// The printer, the clock and program start are separate services (Printer.h,
// Clock.h, ProgramStart.h).

#include <cstdint>
#include <string>

#include "console/TextScreen.h"

namespace tw {

// One key: an ordinary character code, or an extended key (code 0 and a PC
// scan code).
struct Key {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  bool extended() const { return code == 0; }
  bool operator==(const Key&) const = default;
};

namespace scan {
inline constexpr std::uint8_t kUp = 'H';
inline constexpr std::uint8_t kDown = 'P';
inline constexpr std::uint8_t kLeft = 'K';
inline constexpr std::uint8_t kRight = 'M';
inline constexpr std::uint8_t kPgUp = 'I';
inline constexpr std::uint8_t kPgDn = 'Q';
inline constexpr std::uint8_t kHome = 'G';
inline constexpr std::uint8_t kEnd = 'O';
inline constexpr std::uint8_t kIns = 'R';
inline constexpr std::uint8_t kDel = 'S';
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
}  // namespace scan

namespace key {
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
}  // namespace key

// Thrown by the headless backend when its key script is used up while the
// program waits for a key. Not a std::exception on purpose: no handler of the
// programs may swallow it; main() alone catches it.
struct KeysExhausted {};

class Console {
 public:
  virtual ~Console() = default;

  TextScreen& screen() { return screen_; }
  const TextScreen& screen() const { return screen_; }

  // Waits for one key. The shown page is brought up to date first.
  virtual Key ReadKey() = 0;
  // Brings the display up to date with the shown page (no-op headless).
  virtual void Present() = 0;
  // A speaker tone of `hertz` for `ticks` clock ticks (18.2 per second).
  virtual void Tone(int hertz, double ticks) = 0;
  // True on a display without colours (the monochrome-adapter test).
  virtual bool Monochrome() const = 0;
  // Gives the terminal back before this process is replaced by another
  // program (no-op headless).
  virtual void Release() = 0;

  // A line of input at the cursor: typed characters echoed, Backspace
  // erases, Enter ends. Returns the line without the Enter.
  std::string InputLine();

 protected:
  TextScreen screen_;
};

}  // namespace tw
