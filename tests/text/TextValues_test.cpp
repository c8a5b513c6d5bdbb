/*
 * Checks how typed text becomes a number, how a number becomes a sixteen-bit integer, and how an
 * answer is reduced to one capital. Unreadable text gives 0, whereas a number out of range throws.
 */
#include "text/TextValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "text/ErrorCode.h"

namespace tw {
namespace {

TEST(NumericValue, ReadsTheNumberAFieldHolds) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks between digits are skipped, and `D` marks an exponent as `E` does. Reading stops at the
  // first character that does not fit, so "12/31/99" gives 12 and "2E" gives 2.
  const Case cases[] = {
      {"  1 2.5", 12.5}, {"-5", -5},       {"1E2", 100},
      {"1D2", 100},      {"1e-2", 0.01},   {"abc", 0},
      {".5", 0.5},       {"12abc3", 12},   {"", 0},
      {"   ", 0},        {"+7", 7},        {"- 3", -3},
      {"1.2.3", 1.2},    {"\t42\t", 42},   {"2E", 2},
      {"5.", 5},         {"-", 0},         {"1 0 0 . 0 1", 100.01},
      {"3E+1", 30},      {"12/31/99", 12}, {"1D 2", 100},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
}

// The exponents do not fit in 32 bits; one that wrapped could turn into an ordinary finite number.
TEST(NumericValue, HugeExponentsDoNotWrapAround) {
  EXPECT_TRUE(std::isinf(NumericValue("1E99999999999")));
  EXPECT_EQ(NumericValue("1E-99999999999"), 0);
}

TEST(RoundToInteger, RoundsHalvesAwayFromZeroWithinSixteenBits) {
  EXPECT_EQ(RoundToInteger(2.5), 3);
  EXPECT_EQ(RoundToInteger(-2.5), -3);
  EXPECT_EQ(RoundToInteger(2.4999), 2);
  EXPECT_EQ(RoundToInteger(32767.4), 32767);
  EXPECT_EQ(RoundToInteger(-32768.4), -32768);
}

TEST(RoundToInteger, OutsideSixteenBitsIsOverflow) {
  for (double value : {32767.5, -32768.5, 1e10, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
    try {
      RoundToInteger(value);
      ADD_FAILURE() << value << " did not overflow";
    } catch (const DeviceError& e) {
      EXPECT_EQ(e.code(), err::kOverflow) << value;
    }
  }
}

TEST(CapitalOf, ClearsBitFiveOfTheFirstCharacter) {
  EXPECT_EQ(CapitalOf("yes"), "Y");
  EXPECT_EQ(CapitalOf("Y"), "Y");
  EXPECT_EQ(CapitalOf("1"), "\x11");  // digits lose bit 5 too, so "1" is never "Y"
  EXPECT_EQ(CapitalOf(" "), std::string(1, '\0'));
  EXPECT_EQ(CapitalOf("\xE0"), "\xC0");  // code page 437 codes keep their high bit
  EXPECT_EQ(CapitalOf(""), "");
}

}  // namespace
}  // namespace tw
