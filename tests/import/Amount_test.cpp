/*
 * Checks how ParseAmount turns a bank's text into signed whole cents. The caller names the decimal
 * mark, and three outcomes are told apart: a number of cents, nothing for text that is no amount,
 * and kAmountTooLarge with the sign for one that is too big. A table of texts covers the first two
 * and a separate test the third.
 */
#include "import/Amount.h"

#include <gtest/gtest.h>

#include <optional>

namespace tw {
namespace {

struct AmountCase {
  const char* text;
  char mark;
  std::optional<std::int64_t> cents;
};

TEST(ParseAmount, ReadsTheWaysBanksWriteAmounts) {
  // The mark settles what a comma or point means: "1.234,56" with ',' is 123456 cents. Some texts
  // are split into two literals because a hex escape would take the digits after it as its own.
  const AmountCase cases[] = {
      {"12.34", '.', 1234},
      {"-12.34", '.', -1234},
      {"+12.34", '.', 1234},
      {"12.34-", '.', -1234},
      {"(12.34)", '.', -1234},
      {"1,234.56", '.', 123456},
      {"$1,234.56", '.', 123456},
      {"-$1,234.56", '.', -123456},
      {"$-1,234.56", '.', -123456},
      {" 12 ", '.', 1200},
      {".5", '.', 50},
      {"7.", '.', 700},
      {"1'234.50", '.', 123450},
      {"1.234,56", ',', 123456},
      {"-4,50", ',', -450},
      {"1 234,56 \xE2\x82\xAC", ',', 123456},
      {"1\xC2\xA0"
       "234,56",
       ',', 123456},
      {"\xE2\x88\x92"
       "3.00",
       '.', -300},
      {"0.00", '.', 0},
      {"-0", '.', 0},
      // Rounded to the cent, halves away from zero.
      {"12.345", '.', 1235},
      {"12.3449", '.', 1234},
      {"-0.005", '.', -1},
      {"0.004", '.', 0},
      // Not numbers.
      {"", '.', std::nullopt},
      {"abc", '.', std::nullopt},
      {"12.3x", '.', std::nullopt},
      {"12,34", '.', std::nullopt},     // a decimal comma read with the point
      {"1,23,456", '.', std::nullopt},  // groups not of three
      {"1,2345.00", '.', std::nullopt},
      {",123", '.', std::nullopt},
      {"1.234.56", '.', std::nullopt},
      {"--1", '.', std::nullopt},
      {"-1-", '.', std::nullopt},
      {"(-1)", '.', std::nullopt},
      {"(1", '.', std::nullopt},
      {"-", '.', std::nullopt},
      {"1e5", '.', std::nullopt},
      {".", '.', std::nullopt},
  };
  // Comparing optionals keeps zero apart from a refusal: "0.004" gives 0, "abc" gives none.
  for (const AmountCase& c : cases)
    EXPECT_EQ(ParseAmount(c.text, c.mark), c.cents) << c.text << " with " << c.mark;
}

TEST(ParseAmount, HugeAmountsComeBackTooLargeWithTheirSign) {
  EXPECT_EQ(ParseAmount("99999999999999999999999.00", '.'), kAmountTooLarge);
  EXPECT_EQ(ParseAmount("-99999999999999999999999", '.'), -kAmountTooLarge);
  // Thirteen digits before the mark are still read exactly, so the limit must stay above this
  // value.
  EXPECT_EQ(ParseAmount("9999999999999.99", '.'), 999999999999999);
}

}  // namespace
}  // namespace tw
