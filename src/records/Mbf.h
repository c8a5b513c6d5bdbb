#pragma once
// Microsoft Binary Format doubles, the 8-byte form of every amount in the
// data files. Byte 7 is the exponent biased by 128 (0: the value zero); bytes
// 0-6 the mantissa, little-endian, whose top bit is the sign, with an implied
// 1 just after the binary point: value = (-1)^s x 0.1mmm... x 2^(e - 128).

#include <array>
#include <cstdint>

namespace tw {

// Exact for every double within MBF's range (MBF's 55 mantissa bits hold
// IEEE's 53). Too large, NaN or infinite raises the overflow error (6); too
// small to represent becomes zero, and so does negative zero.
std::array<std::uint8_t, 8> ToMbf(double value);

// Rounds MBF's 56-bit mantissa to the nearest double, ties to even. Any
// eight bytes give a finite value.
double FromMbf(const std::uint8_t* bytes);

}  // namespace tw
