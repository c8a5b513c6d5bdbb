#pragma once
// The fuzzers' entry of the budgets (FuzzEntries.h): BUDGET.DAT, whatever
// its bytes.

#include <cstddef>
#include <cstdint>

namespace tw::fuzz {

// The bytes as BUDGET.DAT of a data set with spending: read, shown as the
// month and the year, saved to, dumped and exported.
void BudgetFile(const std::uint8_t* data, std::size_t size);

}  // namespace tw::fuzz
