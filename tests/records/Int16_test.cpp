/*
 * Checks that PutInt16 and GetInt16 agree with fixed byte pairs and with each other, including at
 * both ends of the 16-bit range.
 */
#include "records/Int16.h"

#include <gtest/gtest.h>

#include <array>

namespace tw {
namespace {

TEST(Int16, TwosComplementLowByteFirstAtTheEdges) {
  // For example, 278 is 0x0116, stored as 0x16, 0x01, and -256 is 0xFF00, stored as 0x00, 0xFF.
  const struct {
    std::int16_t value;
    std::array<std::uint8_t, 2> bytes;
  } cases[] = {
      {-32768, {0x00, 0x80}}, {-1, {0xFF, 0xFF}},  {0, {0x00, 0x00}},
      {32767, {0xFF, 0x7F}},  {278, {0x16, 0x01}}, {-256, {0x00, 0xFF}},
  };
  for (const auto& c : cases) {
    // The neighbours show that exactly two bytes are written.
    std::array<std::uint8_t, 4> written = {0xAA, 0xAA, 0xAA, 0xAA};
    PutInt16(&written[1], c.value);
    EXPECT_EQ(written, (std::array<std::uint8_t, 4>{0xAA, c.bytes[0], c.bytes[1], 0xAA}))
        << c.value;
    EXPECT_EQ(GetInt16(c.bytes.data()), c.value) << c.value;
    EXPECT_EQ(GetInt16(&written[1]), c.value) << c.value;
  }
}

}  // namespace
}  // namespace tw
