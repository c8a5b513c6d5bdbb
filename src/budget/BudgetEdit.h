#pragma once
// The budgets of one checking account and year as they are set: every
// group of the account that has a name, with its budget or none, and the
// budgets of groups that have lost their name, which can only be removed.
// A group renamed keeps its budget: budgets go by the group's number.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "budget/Budget.h"
#include "store/DataFiles.h"

namespace tw {

struct GroupBudget {
  int group = 0;
  std::string name;    // the stored name, 20 characters (an orphan's as last saved)
  bool named = false;  // false: an orphan
  std::optional<std::array<Cents, kMonths>> amounts;  // nullopt: no budget
  bool rollover = false;
};

struct AccountBudgets {
  int account = 0;
  int year = 0;
  std::vector<GroupBudget> groups;  // the named groups by number, then the orphans
};

// Raises BudgetError for a damaged budget file or a year no entry can have.
AccountBudgets LoadAccountBudgets(DataFiles& files, int account, int year);

// Saves what differs from the file in one save. An orphan can lose its
// budget but take no other (BudgetError).
void SaveAccountBudgets(DataFiles& files, const AccountBudgets& budgets);

// Sets one group's budget: the amounts, and the rollover when given (else
// as it was; off for a new budget). A group out of 1-99 or without a name
// is refused (BudgetError).
void SetGroupBudget(DataFiles& files, int account, int group, int year,
                    const std::array<Cents, kMonths>& amounts, std::optional<bool> rollover);

// What each group of the account spent on average a month over the `months`
// whole months before the month of `today_index` (MonthIndex), rounded up
// to the dollar, for every group that has a name.
std::map<int, Cents> ProposeFromHistory(DataFiles& files, int account, int months, int today_index);

// The average of `total` over `months`, rounded up to a whole dollar; never
// below zero.
Cents AverageRoundedUp(Cents total, int months);

// Puts each proposal in as the amount of every month of its group.
void FillFromHistory(AccountBudgets& budgets, const std::map<int, Cents>& proposals);

}  // namespace tw
