/*
 * Checks the conversion of doubles to and from an 8-byte floating-point format whose exponent is
 * in byte 7 and whose sign is the top bit of byte 6. Fixed byte patterns pin the layout, seeded
 * random values check that ToMbf followed by FromMbf loses nothing, and the remaining tests cover
 * the limits of the range, rounding on reading and arbitrary bytes.
 */
#include "records/Mbf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "text/ErrorCode.h"

namespace tw {
namespace {

using Bytes = std::array<std::uint8_t, 8>;

// Drops the converted bytes and gives 0 when ToMbf succeeds, so a test can compare the result with
// an error code directly.
int ErrorOf(double value) {
  try {
    ToMbf(value);
  } catch (const DeviceError& e) {
    return e.code();
  }
  return 0;
}

TEST(Mbf, KnownValuesHaveTheirBytes) {
  struct Case {
    double value;
    Bytes bytes;
  };
  // 100 is 0.78125 * 2^7, so the exponent byte is 0x80 + 7 = 0x87. The leading mantissa bit is
  // implied and the rest give 0x48; for -100 the sign bit makes that 0xC8.
  const Case cases[] = {
      {1.0, {0, 0, 0, 0, 0, 0, 0x00, 0x81}},    {100.0, {0, 0, 0, 0, 0, 0, 0x48, 0x87}},
      {-1.0, {0, 0, 0, 0, 0, 0, 0x80, 0x81}},   {0.5, {0, 0, 0, 0, 0, 0, 0x00, 0x80}},
      {-100.0, {0, 0, 0, 0, 0, 0, 0xC8, 0x87}}, {3.0, {0, 0, 0, 0, 0, 0, 0x40, 0x82}},
      {0.0, {0, 0, 0, 0, 0, 0, 0, 0}},          {-0.0, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToMbf(c.value), c.bytes) << c.value;
    EXPECT_EQ(FromMbf(c.bytes.data()), c.value) << c.value;
  }
}

TEST(Mbf, LowMantissaBytesCarryTheLastBitsOfADouble) {
  // 1 + 2^-52 needs the lowest bit of a double: it lands in bit 3 of byte 0.
  Bytes bytes = ToMbf(1.0 + std::ldexp(1.0, -52));
  EXPECT_EQ(bytes, (Bytes{0x08, 0, 0, 0, 0, 0, 0, 0x81}));
}

TEST(Mbf, EveryDoubleInRangeSurvivesARoundTrip) {
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> mantissa(0.5, 1.0);
  // With a mantissa from 0.5 up to 1, these exponents reach the exponent bytes 1 to 255. The fixed
  // seed makes a failure repeatable.
  std::uniform_int_distribution<int> exponent(-127, 127);
  for (int i = 0; i < 20000; ++i) {
    double value = std::ldexp(mantissa(random), exponent(random)) * (i % 2 ? -1 : 1);
    Bytes bytes = ToMbf(value);
    ASSERT_EQ(FromMbf(bytes.data()), value) << value;
  }
  for (double amount : {0.01, 12.34, 99999.99, -0.3, 1e-30, 1e30})
    EXPECT_EQ(FromMbf(ToMbf(amount).data()), amount);
}

TEST(Mbf, TheEdgesOfTheRange) {
  double largest = std::ldexp(1.0 - std::ldexp(1.0, -53), 127);  // largest double that fits
  Bytes top = ToMbf(largest);
  EXPECT_EQ(top[7], 0xFF);
  EXPECT_EQ(FromMbf(top.data()), largest);

  double smallest = std::ldexp(0.5, -127);  // 2^-128: exponent byte 1, mantissa 0
  EXPECT_EQ(ToMbf(smallest), (Bytes{0, 0, 0, 0, 0, 0, 0, 0x01}));
  EXPECT_EQ(FromMbf(ToMbf(smallest).data()), smallest);
}

TEST(Mbf, TooLargeOrNotANumberIsOverflowAndTooSmallIsZero) {
  // 2^127 is 0.5 * 2^128, which would need exponent byte 256.
  EXPECT_EQ(ErrorOf(std::ldexp(1.0, 127)), err::kOverflow);
  EXPECT_EQ(ErrorOf(-std::ldexp(1.0, 127)), err::kOverflow);
  EXPECT_EQ(ErrorOf(1e300), err::kOverflow);
  EXPECT_EQ(ErrorOf(std::numeric_limits<double>::infinity()), err::kOverflow);
  EXPECT_EQ(ErrorOf(std::numeric_limits<double>::quiet_NaN()), err::kOverflow);

  const Bytes zero{};
  // 2^-129 would need exponent byte 0, which stands for zero, so the value becomes zero without an
  // error.
  EXPECT_EQ(ToMbf(std::ldexp(0.5, -128)), zero);
  EXPECT_EQ(ToMbf(-1e-300), zero);
  EXPECT_EQ(ToMbf(std::numeric_limits<double>::denorm_min()), zero);
}

TEST(Mbf, ReadingRoundsTheExtraMantissaBitsToNearestEven) {
  // 1.0 with mantissa bits below a double's precision: bit 2 of byte 0 is
  // half of a double's last place (2^-53 at exponent 0x81).
  Bytes half_up = {0x04, 0, 0, 0, 0, 0, 0, 0x81};  // exactly half: ties to even, stays 1.0
  EXPECT_EQ(FromMbf(half_up.data()), 1.0);
  Bytes odd_half = {0x0C, 0, 0, 0, 0, 0, 0, 0x81};  // 1 + 1.5 ulp: ties to even, 1 + 2 ulp
  EXPECT_EQ(FromMbf(odd_half.data()), 1.0 + std::ldexp(1.0, -51));
  Bytes above_half = {0x05, 0, 0, 0, 0, 0, 0, 0x81};  // more than half: rounds up
  EXPECT_EQ(FromMbf(above_half.data()), 1.0 + std::ldexp(1.0, -52));
  // 3/8 of a double's last place, so it rounds down.
  Bytes below_half = {0x03, 0, 0, 0, 0, 0, 0, 0x81};
  EXPECT_EQ(FromMbf(below_half.data()), 1.0);
}

TEST(Mbf, AnyBytesReadAsAFiniteNumber) {
  // This reads as -2^127 after rounding: finite as a double, though ToMbf refuses to write it
  // back.
  Bytes all_ones;
  all_ones.fill(0xFF);
  EXPECT_TRUE(std::isfinite(FromMbf(all_ones.data())));
  // Exponent byte 0 means zero whatever the sign and mantissa bits hold.
  Bytes zero_exponent = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  EXPECT_EQ(FromMbf(zero_exponent.data()), 0.0);
  std::mt19937 random(7);
  for (int i = 0; i < 10000; ++i) {
    Bytes bytes;
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    ASSERT_TRUE(std::isfinite(FromMbf(bytes.data())));
  }
}

}  // namespace
}  // namespace tw
