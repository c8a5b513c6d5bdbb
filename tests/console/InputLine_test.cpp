/*
 * Checks the line editor on a headless console: queued keys go in, and both the returned text and
 * the cells on the screen are compared, since a backspace must change the two together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/HeadlessConsole.h"

namespace tw {
namespace {

// Every byte becomes an ordinary key with scan code 0, so extended keys have to be listed by hand.
std::vector<Key> Typed(const std::string& text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back({static_cast<std::uint8_t>(c), 0});
  return keys;
}

TEST(InputLine, EchoesTypedCharactersAndEndsAtEnter) {
  HeadlessConsole console(Typed("Ab 9\x82\r"));
  console.screen().Locate(10, 5);
  EXPECT_EQ(console.InputLine(), "Ab 9\x82");
  EXPECT_EQ(console.screen().TextAt(10, 5, 10), "Ab 9\x82 ");
  EXPECT_EQ(console.keys_left(), 0u);
}

TEST(InputLine, BackspaceErasesLastCharacterAndItsCell) {
  HeadlessConsole console(Typed("abc\b\bX\r"));
  console.screen().Locate(3, 1);
  EXPECT_EQ(console.InputLine(), "aX");
  EXPECT_EQ(console.screen().TextAt(3, 1, 4), "aX  ");
}

// The "<" stands just left of the input and would be lost if backspace went past the start.
TEST(InputLine, BackspaceOnEmptyLineLeavesScreenAlone) {
  HeadlessConsole console(Typed("\b\bq\r"));
  console.screen().Locate(3, 5);
  console.screen().Write("<");
  EXPECT_EQ(console.InputLine(), "q");
  EXPECT_EQ(console.screen().TextAt(3, 5, 6), "<q");
}

TEST(InputLine, IgnoresControlAndExtendedKeys) {
  std::vector<Key> keys = {{'a', 0},         {1, 0},   {key::kTab, 0}, {key::kEsc, 0},
                           {0, scan::kLeft}, {127, 0}, {'b', 0},       {key::kEnter, 0}};
  HeadlessConsole console(keys);
  EXPECT_EQ(console.InputLine(), "ab");
  EXPECT_EQ(console.screen().TextAt(1, 1, 3), "ab ");
}

// The "x" fills the last cell of row 24, so the screen scrolls: "x" moves up to row 23 and "y"
// lands at column 1 of row 24. The second backspace must follow "x" to its new row.
TEST(InputLine, BackspaceAfterWrapAtRow24ErasesTheScrolledCell) {
  HeadlessConsole console(Typed("xy\b\b\r"));
  console.screen().Locate(24, 80);
  EXPECT_EQ(console.InputLine(), "");
  EXPECT_EQ(console.screen().CharAt(23, 80), ' ');
  EXPECT_EQ(console.screen().CharAt(24, 1), ' ');
  EXPECT_EQ(console.screen().cursor_row(), 23);
  EXPECT_EQ(console.screen().cursor_col(), 80);
}

// An unfinished line is not returned; the exception passes through InputLine.
TEST(InputLine, RunsOutOfKeysWithoutEnter) {
  HeadlessConsole console(Typed("abc"));
  EXPECT_THROW(console.InputLine(), KeysExhausted);
}

}  // namespace
}  // namespace tw
