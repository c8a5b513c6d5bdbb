/*
 * Turns a budget into its fixed-length record and back, both ways through the same field offsets,
 * so that decoding finds each field where encoding put it.
 */
#include "records/BudgetRecord.h"

#include <algorithm>

#include "records/Int16.h"
#include "records/Mbf.h"

namespace tw {

std::vector<std::uint8_t> EncodeBudget(const BudgetRecord& budget) {
  std::vector<std::uint8_t> bytes(kBudgetRecordLength, 0);
  // A free record stays all zeros whatever its other fields hold; going on would put blanks in the
  // name.
  if (budget.account == 0) return bytes;
  PutInt16(&bytes[budget_field::kAccount], budget.account);
  PutInt16(&bytes[budget_field::kGroup], budget.group);
  PutInt16(&bytes[budget_field::kYear], budget.year);
  bytes[budget_field::kRollover] = static_cast<std::uint8_t>(budget.rollover);
  bytes[budget_field::kBlank] = static_cast<std::uint8_t>(budget.blank);
  // A short name is filled up with blanks, a long one cut at 20, before the amounts begin.
  for (int i = 0; i < kBudgetNameWidth; ++i)
    bytes[budget_field::kName + i] =
        i < static_cast<int>(budget.name.size()) ? static_cast<std::uint8_t>(budget.name[i]) : ' ';
  for (std::size_t month = 0; month < budget.amounts.size(); ++month) {
    const auto mbf = ToMbf(budget.amounts[month]);
    // January starts at 28, December at 28 + 8 * 11 = 116, ending with the record at 124.
    std::copy(mbf.begin(), mbf.end(), bytes.begin() + budget_field::kAmounts + 8 * month);
  }
  return bytes;
}

BudgetRecord DecodeBudget(const std::vector<std::uint8_t>& bytes) {
  BudgetRecord budget;
  budget.account = GetInt16(&bytes[budget_field::kAccount]);
  budget.group = GetInt16(&bytes[budget_field::kGroup]);
  budget.year = GetInt16(&bytes[budget_field::kYear]);
  budget.rollover = static_cast<char>(bytes[budget_field::kRollover]);
  budget.blank = static_cast<char>(bytes[budget_field::kBlank]);
  // Trailing blanks are kept; a free record gives 20 zero bytes here, not blanks.
  budget.name.assign(bytes.begin() + budget_field::kName,
                     bytes.begin() + budget_field::kName + kBudgetNameWidth);
  for (std::size_t month = 0; month < budget.amounts.size(); ++month)
    budget.amounts[month] = FromMbf(&bytes[budget_field::kAmounts + 8 * month]);
  return budget;
}

}  // namespace tw
