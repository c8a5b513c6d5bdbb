#pragma once
// The figures of a budget year: for each budgeted group, month by month,
// the budget, what rolls over into the month, what is available, what was
// spent and what is left; the spending no budget covers; and the totals.
//
// With rollover, what is left of a month, above or below zero, is carried
// into the next month's available amount through the year, starting again
// each January: overspending is carried forward as a surplus is. Without
// it, each month stands alone.

#include <array>
#include <string>
#include <vector>

#include "budget/AccountData.h"
#include "budget/BudgetFile.h"

namespace tw {

struct MonthFigures {
  Cents budget = 0, carried = 0, available = 0, spent = 0, left = 0;
  bool over() const { return left < 0; }
  MonthFigures& operator+=(const MonthFigures& other);
};

struct BudgetLine {
  int account = 0;   // 1-10; 0 for a line of the view of all accounts
  int group = 0;     // 1-99; 0 there
  std::string name;  // code page 437, without trailing blanks
  // The name the journal gives the group's expense account after
  // "Expenses:" (UTF-8), by which the view of all accounts adds groups up.
  std::string ledger_name;
  std::array<MonthFigures, kMonths> months;
};

struct YearFigures {
  int year = 0;
  int account = 0;  // 0: all accounts, groups of one name added together
  // Budgeted groups that have a name: by number, or on the view of all
  // accounts by name.
  std::vector<BudgetLine> lines;
  // Budgets of groups that have lost their name (deleted, or blanked) since:
  // shown for what they were, their spending among the unbudgeted.
  std::vector<Budget> orphans;
  // Spending of groups without a budget (group 0 among them).
  std::array<Cents, kMonths> unbudgeted{};
  // The lines added up, the unbudgeted spending in the spent; left is what
  // is available less all that was spent.
  std::array<MonthFigures, kMonths> totals;
};

// The twelve months of one group's budget with the spending of each.
std::array<MonthFigures, kMonths> RollOver(const Budget& budget,
                                           const std::array<Cents, kMonths>& spent);

// `accounts` hold the twelve months of `year`: the one account of the view,
// or all ten (account 0).
YearFigures ComputeYear(const BudgetBook& book, const std::vector<AccountData>& accounts, int year,
                        int account);

// Reads what the view needs and computes it: account 1-10, or 0 for all.
YearFigures ReadYear(DataFiles& files, int year, int account);

}  // namespace tw
