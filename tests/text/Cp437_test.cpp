/*
 * Checks code page 437 conversions in both directions, for single characters and UTF-8 strings.
 */
#include "text/Cp437.h"

#include <gtest/gtest.h>

TEST(Cp437, MapsBlockAndBoxGlyphsBothWays) {
  EXPECT_EQ(tw::Cp437ToUnicode(223), U'\u2580');
  EXPECT_EQ(tw::UnicodeToCp437(U'\u2580'), 223);
  EXPECT_EQ(tw::Utf8ToCp437("\xE2\x96\x80"), std::string(1, static_cast<char>(223)));
  EXPECT_EQ(tw::Cp437ToUtf8(std::string(1, static_cast<char>(201))), "\xE2\x95\x94");
}
