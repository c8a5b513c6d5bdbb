#pragma once
// The record of BUDGET.DAT: one budget of a purchase group of a checking
// account for one year, from record 1 on, no header. Its bytes:
//
//   0  account (16-bit; 0 marks a free record, every byte zero)
//   2  group (16-bit, 1-99)
//   4  year (16-bit, four digits)
//   6  rollover, "Y" or "N"
//   7  a blank
//   8  the group's name as it was when the budget was last saved (20
//      characters), which tells what a deleted group's budget was for
//  28  the amounts of January to December, 8-byte MBF each

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw {

inline constexpr int kBudgetRecordLength = 124;
inline constexpr int kBudgetNameWidth = 20;

namespace budget_field {
inline constexpr int kAccount = 0, kGroup = 2, kYear = 4, kRollover = 6, kBlank = 7, kName = 8,
                     kAmounts = 28;
}  // namespace budget_field

struct BudgetRecord {
  std::int16_t account = 0;  // 0: a free record
  std::int16_t group = 0;
  std::int16_t year = 0;
  char rollover = 'N';
  char blank = ' ';
  std::string name = std::string(kBudgetNameWidth, ' ');  // always this wide
  std::array<double, 12> amounts{};
};

// The free record is all zeros. Encoding an amount beyond MBF's range
// raises the overflow error (6), as every amount written does.
std::vector<std::uint8_t> EncodeBudget(const BudgetRecord& budget);
// `bytes` is one record long.
BudgetRecord DecodeBudget(const std::vector<std::uint8_t>& bytes);

}  // namespace tw
