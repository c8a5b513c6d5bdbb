#include "records/Mbf.h"

#include <cmath>

#include "text/ErrorCode.h"

namespace tw {

std::array<std::uint8_t, 8> ToMbf(double value) {
  using namespace mbf;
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

}  // namespace tw
