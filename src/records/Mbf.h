#pragma once
// Microsoft Binary Format doubles, the 8-byte form of every amount in the
// data files. Byte 7 is the exponent biased by 128 (0: the value zero); bytes
// 0-6 the mantissa, little-endian, whose top bit is the sign, with an implied
// 1 just after the binary point: value = (-1)^s x 0.1mmm... x 2^(e - 128).

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace tw {

namespace mbf {
inline constexpr int kBias = 128;
inline constexpr int kMantissaBits = 56;  // the implied leading 1 included
inline constexpr std::uint64_t kImpliedBit = std::uint64_t{1} << (kMantissaBits - 1);
inline constexpr int kIeeeBias = 1023;
inline constexpr int kIeeeFractionBits = 52;

// The 8 bytes as one number, the first byte lowest: on a little-endian
// machine a single load.
inline std::uint64_t LoadLowFirst(const std::uint8_t* bytes) {
  std::uint64_t bits = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&bits, bytes, sizeof bits);
  } else {
    for (int i = 7; i >= 0; --i) bits = bits << 8 | bytes[i];
  }
  return bits;
}
}  // namespace mbf

// Exact for every double within MBF's range (MBF's 55 mantissa bits hold
// IEEE's 53). Too large, NaN or infinite raises the overflow error (6); too
// small to represent becomes zero, and so does negative zero.
std::array<std::uint8_t, 8> ToMbf(double value);

// Rounds MBF's 56-bit mantissa to the nearest double, ties to even. Any
// eight bytes give a finite value. Inline: every entry read decodes one.
inline double FromMbf(const std::uint8_t* bytes) {
  using namespace mbf;
  const std::uint64_t bits = LoadLowFirst(bytes);
  const int biased = static_cast<int>(bits >> kMantissaBits);  // byte 7
  if (biased == 0) return 0;
  const bool negative = (bits & kImpliedBit) != 0;  // the top bit of byte 6
  const std::uint64_t mantissa = (bits & (kImpliedBit - 1)) | kImpliedBit;
  // The conversion to double is the one rounding (to nearest, ties to even):
  // below 2^56 the mantissa converts as a signed number, in one instruction.
  // Scaling by a power of two within MBF's range is exact, and every such
  // power is a normal double, so it is made from its exponent bits.
  const int scale = biased - kBias - kMantissaBits;
  const double power = std::bit_cast<double>(std::uint64_t(scale + kIeeeBias) << kIeeeFractionBits);
  const double value = static_cast<double>(static_cast<std::int64_t>(mantissa)) * power;
  return negative ? -value : value;
}

}  // namespace tw
