/*
 * Checks how a status and value read through curses become a two-byte PC key, or no key at all.
 */
#include "console/TerminalKeys.h"

#include <gtest/gtest.h>
#include <ncursesw/curses.h>

namespace tw {
namespace {

TEST(TerminalKeys, InputBecomesPcKeys) {
  struct Case {
    int status;
    wint_t input;
    std::optional<Key> expected;
  };
  // The status decides how the value is read: under OK it is a character, under KEY_CODE_YES a
  // curses key number, and under ERR it counts for nothing, even when it is 'a'. Characters go
  // through code page 437, so U+2580 arrives as 223. Function keys give a scan code after a zero
  // byte; F10 is 68, and F11 gives no key.
  const Case cases[] = {
      {OK, '\r', Key{13, 0}},
      {OK, '\n', Key{13, 0}},
      {KEY_CODE_YES, KEY_ENTER, Key{13, 0}},
      {OK, 127, Key{8, 0}},
      {OK, '\b', Key{8, 0}},
      {KEY_CODE_YES, KEY_BACKSPACE, Key{8, 0}},
      {OK, '\t', Key{9, 0}},
      {OK, 27, Key{27, 0}},
      {OK, 1, Key{1, 0}},  // a control character is its code
      {OK, U'\u2580', Key{223, 0}},
      {OK, U'\u00a0', Key{255, 0}},
      {OK, U'\u20ac', std::nullopt},  // no code-page-437 code
      {OK, 0, std::nullopt},          // would read as an extended key
      {KEY_CODE_YES, KEY_A1, Key{0, scan::kHome}},
      {KEY_CODE_YES, KEY_C1, Key{0, scan::kEnd}},
      {KEY_CODE_YES, KEY_A3, Key{0, scan::kPgUp}},
      {KEY_CODE_YES, KEY_C3, Key{0, scan::kPgDn}},
      {KEY_CODE_YES, static_cast<wint_t>(KEY_F(10)), Key{0, 68}},
      {KEY_CODE_YES, static_cast<wint_t>(KEY_F(11)), std::nullopt},
      {KEY_CODE_YES, KEY_MOUSE, std::nullopt},
      {ERR, 'a', std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyOfInput(c.status, c.input), c.expected) << c.status << " " << c.input;
  }
}

}  // namespace
}  // namespace tw
