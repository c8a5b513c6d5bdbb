#pragma once
// The 16-bit integers of the data files: two's complement, low byte first.
// Every record layout reads and writes them through these two.

#include <cstdint>

namespace tw {

inline void PutInt16(std::uint8_t* at, std::int16_t value) {
  auto bits = static_cast<std::uint16_t>(value);
  at[0] = static_cast<std::uint8_t>(bits & 0xFF);
  at[1] = static_cast<std::uint8_t>(bits >> 8);
}

inline std::int16_t GetInt16(const std::uint8_t* at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

}  // namespace tw
