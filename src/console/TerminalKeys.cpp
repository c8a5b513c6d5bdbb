/*
 * Maps one curses input to a PC key, taking function keys through a switch and characters through
 * the code-page-437 lookup. An extended key carries 0 as its character with the scan code beside
 * it, a plain key its character and scan code 0. DefineCommonKeySequences does its work earlier,
 * making curses report more Home and End sequences as single key codes.
 */
#include "console/TerminalKeys.h"

#include <ncursesw/curses.h>

#include "text/Cp437.h"

namespace tw {
namespace {

constexpr int kFunctionKeys = 10;
constexpr wint_t kDelete = 127;

Key Extended(std::uint8_t scan) {
  return Key{0, scan};
}

std::optional<Key> KeyOfFunctionKey(wint_t code) {
  switch (code) {
    case KEY_ENTER:
      return Key{key::kEnter, 0};
    case KEY_BACKSPACE:
      return Key{key::kBackspace, 0};
    case KEY_UP:
      return Extended(scan::kUp);
    case KEY_DOWN:
      return Extended(scan::kDown);
    case KEY_LEFT:
      return Extended(scan::kLeft);
    case KEY_RIGHT:
      return Extended(scan::kRight);
    case KEY_PPAGE:
    // The keypad's corner keys, which curses names by position, count as PgUp, PgDn, Home and End.
    case KEY_A3:
      return Extended(scan::kPgUp);
    case KEY_NPAGE:
    case KEY_C3:
      return Extended(scan::kPgDn);
    case KEY_HOME:
    case KEY_A1:
      return Extended(scan::kHome);
    case KEY_END:
    case KEY_C1:
      return Extended(scan::kEnd);
    case KEY_IC:
      return Extended(scan::kIns);
    case KEY_DC:
      return Extended(scan::kDel);
  }
  // F3 gives kF1 + 2, which relies on the scan codes of F1 to F10 being consecutive.
  if (code >= static_cast<wint_t>(KEY_F(1)) && code <= static_cast<wint_t>(KEY_F(kFunctionKeys))) {
    return Extended(static_cast<std::uint8_t>(scan::kF1 + (code - KEY_F(1))));
  }
  return std::nullopt;
}

std::optional<Key> KeyOfCharacter(wint_t ch) {
  if (ch == '\r' || ch == '\n') return Key{key::kEnter, 0};
  if (ch == kDelete || ch == '\b') return Key{key::kBackspace, 0};
  // Code 0 would read as the start of an extended key.
  if (ch == 0) return std::nullopt;
  int code = UnicodeToCp437(static_cast<char32_t>(ch));
  if (code < 0) return std::nullopt;
  return Key{static_cast<std::uint8_t>(code), 0};
}

}  // namespace

void DefineCommonKeySequences() {
  struct Sequence {
    const char* text;
    int code;
  };
  // Home and End as the terminals in use send them, whatever the terminal
  // description says (tmux and screen send the vt220 forms, rxvt its own).
  static constexpr Sequence kSequences[] = {
      {"\033[1~", KEY_HOME}, {"\033[7~", KEY_HOME}, {"\033[H", KEY_HOME}, {"\033OH", KEY_HOME},
      {"\033[4~", KEY_END},  {"\033[8~", KEY_END},  {"\033[F", KEY_END},  {"\033OF", KEY_END},
  };
  for (const Sequence& sequence : kSequences) {
    // Only a sequence that curses reports as unknown is added, so a binding from the terminal
    // description stays.
    if (key_defined(sequence.text) == 0) define_key(sequence.text, sequence.code);
  }
}

// The status is needed because the numbers overlap: 259 is KEY_UP as a function key but the letter
// U+0103 as a character.
std::optional<Key> KeyOfInput(int status, wint_t input) {
  if (status == KEY_CODE_YES) return KeyOfFunctionKey(input);
  if (status == OK) return KeyOfCharacter(input);
  return std::nullopt;
}

}  // namespace tw
