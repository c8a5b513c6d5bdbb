// The highlight of a balance below a limit: decided in cents, as the
// balance is shown, however near the limit it falls.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "text/FormatTemplate.h"

namespace tw {
namespace {

TEST(BelowInCents, AgreesWithTheShownCentsNearAndFarFromTheLimit) {
  std::mt19937_64 random(21);
  std::uniform_int_distribution<std::int64_t> limits(-5'000'000, 5'000'000);
  std::uniform_int_distribution<int> steps(-400, 400);  // thousandths of a cent
  for (int i = 0; i < 200'000; ++i) {
    const std::int64_t limit = limits(random);
    const double balance = (static_cast<double>(limit) + steps(random) / 100.0) / 100.0;
    ASSERT_EQ(BelowInCents(balance, limit), AmountInCents(balance) < limit)
        << balance << " against " << limit;
  }
  const double infinite = std::numeric_limits<double>::infinity();
  const struct {
    double balance;
    std::int64_t limit;
    bool below;
  } cases[] = {{49.995, 5000, false},   {49.994999, 5000, true}, {-0.004, 0, false},
               {-0.005, 0, true},       {1e300, 0, false},       {-1e300, 0, true},
               {infinite, 0, false},    {-infinite, 0, true},    {std::nan(""), 1, true},
               {std::nan(""), 0, false}};
  for (const auto& c : cases) EXPECT_EQ(BelowInCents(c.balance, c.limit), c.below) << c.balance;
}

}  // namespace
}  // namespace tw
