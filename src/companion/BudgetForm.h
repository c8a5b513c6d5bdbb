#pragma once
// The form before a budget screen: the checking account (or all accounts,
// for the views), the budget year, and the month of the month's view or the
// months of history a fill averages. What it took stays for the next form.

#include <string_view>

#include "Session.h"

namespace tw {

enum class BudgetScreen { kMonth, kYear, kSet, kFill };

struct BudgetChoice {
  int account = 1;  // 0: all accounts
  int year = 0;     // 0 until a form has taken one: this year
  int month = 0;    // 0 until a form has taken one: this month
  int history_months = 3;
};

// Shows the form with the last choice and edits it until it is valid (true,
// with `choice` set) or Esc is pressed (false).
bool AskBudgetForm(Session& s, BudgetScreen screen, BudgetChoice& choice);

}  // namespace tw
