/*
 * Builds an editable list of one account's budgets for a year, by joining the group names with the
 * budget file, and writes the list back as a set of changes. Saving reads the file again and
 * compares each group with it, so only differences are written. Setting a single group is a load,
 * one edit and a save of the whole list. The proposals from past spending, and filling them in,
 * touch only memory; a save must follow for them to last.
 */
#include "budget/BudgetEdit.h"

#include <algorithm>

#include "budget/AccountData.h"
#include "budget/BudgetFile.h"

namespace tw {
namespace {

void RefuseYear(int year) {
  if (!BudgetYearHeld(year))
    throw BudgetError("the budget year " + std::to_string(year) +
                      " is not one a two-digit year holds (1969-1999, 2001-2068)");
}

Budget BudgetOf(const AccountBudgets& budgets, const GroupBudget& group) {
  Budget budget;
  budget.account = budgets.account;
  budget.group = group.group;
  budget.year = budgets.year;
  budget.rollover = group.rollover;
  budget.name = group.name;
  budget.amounts = *group.amounts;
  return budget;
}

// The name counts as a difference, so a group renamed since its last save is written again even
// when its amounts are unchanged.
bool Same(const Budget& a, const Budget& b) {
  return a.rollover == b.rollover && a.name == b.name && a.amounts == b.amounts;
}

}  // namespace

AccountBudgets LoadAccountBudgets(DataFiles& files, int account, int year) {
  RefuseYear(year);
  const BudgetBook book = ReadBudgets(files);
  // The empty range asks for the names only; no spending is read.
  const AccountData data = ReadAccountData(files, account, {});
  AccountBudgets budgets{account, year, {}};
  for (int group = kFirstBudgetGroup; group <= kLastBudgetGroup; ++group) {
    const Budget* budget = book.Find(account, group, year);
    const bool named = data.Named(group);
    if (!named && !budget) continue;
    GroupBudget entry{group, named ? data.StoredName(group) : budget->name, named, {}, false};
    if (budget) {
      entry.amounts = budget->amounts;
      entry.rollover = budget->rollover;
    }
    budgets.groups.push_back(entry);
  }
  // The orphans after the named groups.
  std::stable_partition(budgets.groups.begin(), budgets.groups.end(),
                        [](const GroupBudget& group) { return group.named; });
  return budgets;
}

void SaveAccountBudgets(DataFiles& files, const AccountBudgets& budgets) {
  RefuseYear(budgets.year);
  const BudgetBook book = ReadBudgets(files);
  std::vector<BudgetChange> changes;
  for (const GroupBudget& group : budgets.groups) {
    const Budget* stored = book.Find(budgets.account, group.group, budgets.year);
    if (!group.amounts) {
      // A group without amounts is a removal, and only if the file holds a budget for it.
      if (stored) changes.push_back({*stored, true});
      continue;
    }
    Budget budget = BudgetOf(budgets, group);
    // An orphan left as it was loaded passes, since its name came from the stored budget itself;
    // otherwise a list holding one could not be saved at all.
    if (!group.named && (!stored || !Same(*stored, budget)))
      throw BudgetError("group " + std::to_string(group.group) +
                        " has no name: its budget can only be removed");
    if (!stored || !Same(*stored, budget)) changes.push_back({budget, false});
  }
  if (!changes.empty()) SaveBudgets(files, changes);
}

void SetGroupBudget(DataFiles& files, int account, int group, int year,
                    const std::array<Cents, kMonths>& amounts, std::optional<bool> rollover) {
  if (group < kFirstBudgetGroup || group > kLastBudgetGroup)
    throw BudgetError("a group is a number from 1 to 99, not " + std::to_string(group));
  AccountBudgets budgets = LoadAccountBudgets(files, account, year);
  for (GroupBudget& entry : budgets.groups) {
    if (entry.group != group || !entry.named) continue;
    entry.amounts = amounts;
    if (rollover) entry.rollover = *rollover;
    SaveAccountBudgets(files, budgets);
    return;
  }
  throw BudgetError("group " + std::to_string(group) + " of account " + std::to_string(account) +
                    " has no name: name it first (Program Utilities, Purchase Group Names)");
}

Cents AverageRoundedUp(Cents total, int months) {
  if (total <= 0 || months <= 0) return 0;
  // Adding one less than the divisor makes the integer division round up: 10001 cents over 3
  // months is (10001 + 299) / 300 = 34, so 3400 cents.
  const Cents dollars = (total + 100 * months - 1) / (100 * months);
  return dollars * 100;
}

std::map<int, Cents> ProposeFromHistory(DataFiles& files, int account, int months,
                                        int today_index) {
  // The range stops before the current month, which is not yet whole: for March 2024 (index 24290)
  // and 3 months it starts at 24287, December 2023.
  const AccountData data = ReadAccountData(files, account, {today_index - months, months});
  std::map<int, Cents> proposals;
  for (const auto& [group, name] : data.ledger_names) {
    Cents total = 0;
    for (const GroupAmounts& month : data.spent) total += month[group];
    // A named group that spent nothing is proposed 0, which once filled in is a budget of zero and
    // not the absence of one.
    proposals[group] = AverageRoundedUp(total, months);
  }
  return proposals;
}

void FillFromHistory(AccountBudgets& budgets, const std::map<int, Cents>& proposals) {
  for (GroupBudget& group : budgets.groups) {
    auto found = proposals.find(group.group);
    if (!group.named || found == proposals.end()) continue;
    // Replaces whatever amounts the group had, or gives it a budget if it had none; its rollover
    // setting stays.
    group.amounts.emplace();
    group.amounts->fill(found->second);
  }
}

}  // namespace tw
