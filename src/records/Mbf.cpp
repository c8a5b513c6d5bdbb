#include "records/Mbf.h"

#include <bit>
#include <cmath>

#include "text/ErrorCode.h"

namespace tw {
namespace {

constexpr int kBias = 128;
constexpr int kMantissaBits = 56;  // the implied leading 1 included
constexpr std::uint64_t kImpliedBit = std::uint64_t{1} << (kMantissaBits - 1);
constexpr int kIeeeBias = 1023;
constexpr int kIeeeFractionBits = 52;

}  // namespace

std::array<std::uint8_t, 8> ToMbf(double value) {
  if (!std::isfinite(value)) RaiseError(err::kOverflow, "overflow");
  std::array<std::uint8_t, 8> bytes{};
  if (value == 0) return bytes;

  int exponent;
  double fraction = std::frexp(std::fabs(value), &exponent);  // 0.5 <= fraction < 1
  int biased = exponent + kBias;
  if (biased > 255) RaiseError(err::kOverflow, "overflow");
  if (biased < 1) return bytes;

  // Exact: a double's 53 significant bits fit the 56 bits.
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits));
  mantissa &= ~kImpliedBit;
  for (int i = 0; i < 7; ++i) bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  if (value < 0) bytes[6] |= 0x80;
  bytes[7] = static_cast<std::uint8_t>(biased);
  return bytes;
}

double FromMbf(const std::uint8_t* bytes) {
  int biased = bytes[7];
  if (biased == 0) return 0;
  // Spelled out, byte by byte, so that the compiler reads them in one go.
  std::uint64_t mantissa = std::uint64_t{bytes[0]} | std::uint64_t{bytes[1]} << 8 |
                           std::uint64_t{bytes[2]} << 16 | std::uint64_t{bytes[3]} << 24 |
                           std::uint64_t{bytes[4]} << 32 | std::uint64_t{bytes[5]} << 40 |
                           std::uint64_t{bytes[6]} << 48;
  bool negative = (bytes[6] & 0x80) != 0;
  mantissa = (mantissa & (kImpliedBit - 1)) | kImpliedBit;
  // The conversion to double is the one rounding (to nearest, ties to even);
  // scaling by a power of two within MBF's range is exact, and every such
  // power is a normal double, so it is made from its exponent bits.
  const int scale = biased - kBias - kMantissaBits;
  const double power = std::bit_cast<double>(std::uint64_t(scale + kIeeeBias) << kIeeeFractionBits);
  double value = static_cast<double>(mantissa) * power;
  return negative ? -value : value;
}

}  // namespace tw
