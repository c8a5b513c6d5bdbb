#pragma once
// Terminal input as PC keys.

#include <cwchar>
#include <optional>

#include "console/Console.h"

namespace tw {

// The key of one get_wch() result: `status` KEY_CODE_YES for a function key
// (`input` its curses code), OK for a character. Enter (CR, LF, the keypad's
// Enter) is 13, Backspace (DEL, ^H, the Backspace key) 8; the cursor keys,
// Ins, Del and F1-F10 are extended keys with their PC scan codes; other
// characters are their code-page-437 codes. Nothing for what the system has
// no key for (characters without a code, other function keys).
std::optional<Key> KeyOfInput(int status, wint_t input);

// Teaches curses the Home and End sequences of common terminals that their
// descriptions leave out. Call once curses has started.
void DefineCommonKeySequences();

}  // namespace tw
