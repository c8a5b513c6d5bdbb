/*
 * Encodes one budget, compares its 124 bytes field by field at fixed offsets, then decodes the
 * same bytes to see that the fields come back. A name comes back padded to its 20 characters, not
 * as it was set.
 */
#include "records/BudgetRecord.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(BudgetRecord, ABudgetIsLaidOutByteForByteAndAFreeRecordIsZeros) {
  BudgetRecord budget;
  budget.account = 10;
  budget.group = 99;
  budget.year = 2068;  // 0x0814
  budget.rollover = 'Y';
  budget.name = "Food";  // short: filled with blanks
  budget.amounts.fill(400);
  budget.amounts[11] = 0.5;

  const std::vector<std::uint8_t> bytes = EncodeBudget(budget);
  ASSERT_EQ(bytes.size(), 124u);
  const std::uint8_t head[8] = {10, 0, 99, 0, 0x14, 0x08, 'Y', ' '};
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8),
            std::vector<std::uint8_t>(head, head + 8));
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 28), "Food" + std::string(16, ' '));
  const std::vector<std::uint8_t> four_hundred = {0, 0, 0, 0, 0, 0, 0x48, 0x89};
  const std::vector<std::uint8_t> half = {0, 0, 0, 0, 0, 0, 0, 0x80};
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 28, bytes.begin() + 36), four_hundred);
  // Twelve amounts of 8 bytes start at byte 28, so the last is at 28 + 11 * 8 = 116 and ends the
  // record at 124.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 116, bytes.end()), half);

  const BudgetRecord back = DecodeBudget(bytes);
  EXPECT_EQ(back.account, 10);
  EXPECT_EQ(back.group, 99);
  EXPECT_EQ(back.year, 2068);
  EXPECT_EQ(back.rollover, 'Y');
  EXPECT_EQ(back.name, "Food" + std::string(16, ' '));
  EXPECT_EQ(back.amounts[0], 400);
  EXPECT_EQ(back.amounts[11], 0.5);

  // A default record has zeros even in the name, where a short name gets blanks.
  EXPECT_EQ(EncodeBudget(BudgetRecord{}), std::vector<std::uint8_t>(124, 0));
}

}  // namespace
}  // namespace tw
