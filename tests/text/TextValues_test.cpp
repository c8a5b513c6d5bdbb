/*
 * Pins down how typed text becomes a number, how that number becomes a 16-bit integer, and how a
 * one-letter answer is capitalised. Two readers are compared by their tables: NumericValue takes
 * what it can from the front of the text and gives 0 when there is nothing, while AmountValue
 * returns nothing if any character is left unread or a comma is misplaced. RoundToInteger is the
 * step after them, and it reports a value out of range by throwing DeviceError instead of clamping
 * it.
 */
#include "text/TextValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "text/ErrorCode.h"

namespace tw {
namespace {

TEST(NumericValue, ReadsTheNumberAFieldHolds) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks are skipped even inside a number, so "1 0 0 . 0 1" is 100.01, and D marks an exponent
  // as E does. Reading ends at the first character that cannot continue the number: "1.2.3" stops
  // at the second point with 1.2. An E without digits, as in "2E", counts as no exponent.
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

// The exponent 99999999999 does not fit 32 bits. If it wrapped, the result could be finite or have
// the wrong sign, so the extremes must end at infinity and at 0.
TEST(NumericValue, HugeExponentsDoNotWrapAround) {
  EXPECT_TRUE(std::isinf(NumericValue("1E99999999999")));
  EXPECT_EQ(NumericValue("1E-99999999999"), 0);
}

TEST(AmountValue, ReadsThousandsSeparatorsAndRefusesWhatANumberLeavesUnread) {
  struct Case {
    const char* text;
    std::optional<double> value;  // nothing: refused
  };
  const Case cases[] = {
      // Read as a number is read, blanks ignored, exponents as before.
      {"30", 30},
      {" 1 2.5", 12.5},
      {".01", 0.01},
      {"5.", 5},
      {"-5", -5},
      {"+7", 7},
      {"1E2", 100},
      {"1d2", 100},
      {"2.5E-1", 0.25},
      {"2E", 2},
      {"", 0},
      {"   ", 0},
      {"\t", 0},
      // Commas between groups of three.
      {"1,234.56", 1234.56},
      {"12,345", 12345},
      {"123,456", 123456},
      {"1,234,567.89", 1234567.89},
      {"-1,234", -1234},
      {"1,234.", 1234},
      {"1, 234", 1234},
      {"1,234E1", 12340},
      // Any other comma.
      {"12,50", std::nullopt},
      {"1,2345", std::nullopt},
      {"1,23", std::nullopt},
      {"1234,567", std::nullopt},
      {",123", std::nullopt},
      {"1,", std::nullopt},
      {"1,,234", std::nullopt},
      {"1,234,56", std::nullopt},
      {"1.234,56", std::nullopt},
      {"1,234.567,8", std::nullopt},
      // Anything else the number would stop at.
      {"12.5.5", std::nullopt},
      {"100 USD", std::nullopt},
      {"$100", std::nullopt},
      {"abc", std::nullopt},
      {"12abc3", std::nullopt},
      {"1E2x", std::nullopt},
      {"--5", std::nullopt},
      {"5-", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"E2", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<double> value = AmountValue(c.text);
    // An assertion, because the comparison below reads c.value and that must not happen when only
    // one side holds a number.
    ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (value) {
      EXPECT_DOUBLE_EQ(*value, *c.value) << '"' << c.text << '"';
    }
  }
}

TEST(AmountValue, AHugeExponentReadsAsTheNumberReadsIt) {
  EXPECT_TRUE(std::isinf(*AmountValue("1E99999999999")));
  EXPECT_EQ(*AmountValue("1,000E-99999999999"), 0);
}

// The limit applies to the rounded value: 32767.4 becomes 32767 and fits, while 32767.5 in the
// next test becomes 32768 and does not.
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
  // Blank is 0x20, bit 5 alone, so clearing it leaves a zero byte. The string is built by length
  // because the literal "\0" would compare as empty.
  EXPECT_EQ(CapitalOf(" "), std::string(1, '\0'));
  EXPECT_EQ(CapitalOf("\xE0"), "\xC0");  // code page 437 codes keep their high bit
  EXPECT_EQ(CapitalOf(""), "");
}

}  // namespace
}  // namespace tw
