#pragma once
// A data set with purchase groups, spending and budgets, for the budgets'
// tests: the data files as the programs write them, BUDGET.DAT through its
// own layout.

#include <string>
#include <vector>

#include "budget/Budget.h"
#include "budget/BudgetFile.h"
#include "records/BudgetRecord.h"
#include "support/Scenario.h"

namespace tw::test {

// A budget of the same amount (in dollars) every month.
inline Budget EveryMonth(int account, int group, int year, double dollars, bool rollover = false,
                         std::string name = "") {
  Budget budget;
  budget.account = account;
  budget.group = group;
  budget.year = year;
  budget.rollover = rollover;
  name.resize(kBudgetNameWidth, ' ');
  budget.name = name;
  budget.amounts.fill(ToCents(dollars));
  return budget;
}

// The record's bytes as the budget file holds them.
inline std::string BudgetBytes(const Budget& budget) {
  const std::vector<std::uint8_t> bytes = EncodeBudget(RecordOf(budget));
  return std::string(bytes.begin(), bytes.end());
}

inline void WriteBudgets(const TempDir& dir, const std::vector<Budget>& budgets) {
  std::string bytes;
  for (const Budget& budget : budgets) bytes += BudgetBytes(budget);
  dir.Write("BUDGET.DAT", bytes);
}

// A check of `amount` in `group` on the 10th of a month of 1985.
inline EntryRecord Spent(int month, double amount, int group, char type = 'C') {
  return MakeEntry(type, month, 10, 85, amount, "", group, type == 'C' ? 100 + month : 0);
}

}  // namespace tw::test
