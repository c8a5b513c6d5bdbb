#pragma once
// Setting the budgets of a checking account and year: a form of the
// account's named groups, five a page, each with its amount for every month
// and its rollover; M in an amount opens a form of the twelve months of the
// group. Budgets of groups without a name are shown, and can be removed.

#include <string>

#include "Session.h"
#include "budget/BudgetEdit.h"

namespace tw {

// Edits `budgets` (what `note` on row 19 says of them: where they came
// from) until ENTER (true) or Esc (false, the budgets as they were).
bool EditBudgets(Session& s, AccountBudgets& budgets, const std::string& title,
                 const std::string& note);

// The twelve amounts of one group; false on Esc, the amounts as they were.
bool EditMonthAmounts(Session& s, const std::string& title, std::array<Cents, kMonths>& amounts);

}  // namespace tw
