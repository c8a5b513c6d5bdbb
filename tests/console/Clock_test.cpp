/*
 * Checks that a date handed to the clock is used only when it exists in the calendar and is
 * written exactly as MM-DD-YYYY; otherwise the clock gives the system's date.
 */
#include "console/Clock.h"

#include <gtest/gtest.h>

#include <regex>

namespace tw {
namespace {

TEST(Clock, UsesAValidOverride) {
  EXPECT_EQ(Clock("01-31-1985").Today(), "01-31-1985");
  EXPECT_EQ(Clock("02-29-2024").Today(), "02-29-2024");
}

TEST(Clock, IgnoresAnInvalidOverrideAndGivesTheRealDate) {
  std::string real = Clock().Today();
  ASSERT_TRUE(std::regex_match(real, std::regex(R"((0[1-9]|1[0-2])-[0-3][0-9]-[0-9]{4})"))) << real;
  // 2023 has no February 29 and April no 31st; the others break the form or a range.
  for (const char* bad : {"13-01-2020", "02-29-2023", "04-31-2020", "00-10-2020", "1-1-2020",
                          "01/01/2020", "01-01-20", "01-01-2020x", "ab-cd-efgh", "01-01-0000"}) {
    std::string today = Clock(bad).Today();
    // The real date, unless midnight passed in between.
    EXPECT_TRUE(today == real || today == Clock().Today()) << bad << " gave " << today;
  }
}

}  // namespace
}  // namespace tw
