#pragma once
// The budgets as hledger periodic rules, in a file beside the journal: for
// each purchase group's expense account (one name in several accounts being
// one account, their budgets added up, as the month view of all accounts
// adds them) a rule per stretch of months with the same amount, its posting
// virtual, "(Expenses:Food)  $400.00", so that loading the rules moves no
// checking balance. Budgets of groups that have lost their name are left
// out, as their spending is Expenses:Unassigned's.
//
//   hledger -f tallywix.journal -f tallywix.budget.journal bal --budget -M -b 1985-01-01 Expenses

#include <string>
#include <vector>

#include "budget/BudgetFile.h"
#include "export/JournalText.h"
#include "export/LedgerAccounts.h"

namespace tw {

std::vector<JournalTransaction> BudgetRules(const BudgetBook& book, const LedgerAccounts& accounts);

// A heading that says how to read it, the declarations of the commodity
// and of the accounts the rules use (hledger checks the rules of a file
// against that file's declarations), then the rules.
std::string BudgetFileText(const std::vector<JournalTransaction>& rules,
                           const std::string& data_dir, const std::string& journal,
                           const std::string& budget_file);

}  // namespace tw
