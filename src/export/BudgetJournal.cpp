#include "export/BudgetJournal.h"

#include <cstdio>
#include <map>
#include <set>

namespace tw {
namespace {

std::string FirstOfMonth(int year, int month) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-01", year + (month - 1) / kMonths,
                (month - 1) % kMonths + 1);
  return text;
}

// The rules of one account and year: a stretch of months of one amount each.
void AddStretches(const std::string& account, int year, const std::array<Cents, kMonths>& amounts,
                  std::vector<JournalTransaction>& rules) {
  const std::string name = account.substr(account.find(':') + 1);
  for (int first = 0; first < kMonths;) {
    int end = first + 1;
    while (end < kMonths && amounts[end] == amounts[first]) ++end;
    JournalTransaction rule;
    rule.head =
        "~ monthly from " + FirstOfMonth(year, first + 1) + " to " + FirstOfMonth(year, end + 1);
    rule.description = name + " budget";
    rule.postings = {{"(" + account + ")", static_cast<double>(amounts[first]) / 100}};
    rules.push_back(rule);
    first = end;
  }
}

}  // namespace

std::vector<JournalTransaction> BudgetRules(const BudgetBook& book,
                                            const LedgerAccounts& accounts) {
  std::map<std::pair<std::string, int>, std::array<Cents, kMonths>> merged;
  for (const Budget& budget : book.budgets) {
    const std::string account = accounts.Group(budget.account, budget.group);
    if (account == ledger_account::kUnassigned) continue;
    auto& amounts = merged[{account, budget.year}];
    for (int m = 0; m < kMonths; ++m) amounts[m] += budget.amounts[m];
  }
  std::vector<JournalTransaction> rules;
  for (const auto& [key, amounts] : merged) AddStretches(key.first, key.second, amounts, rules);
  return rules;
}

std::string BudgetFileText(const std::vector<JournalTransaction>& rules,
                           const std::string& data_dir, const std::string& journal,
                           const std::string& budget_file) {
  std::set<std::string> accounts;
  for (const JournalTransaction& rule : rules)
    for (const Posting& posting : rule.postings)
      accounts.insert(posting.account.substr(1, posting.account.size() - 2));
  std::string text = CommentLines({
      "The budgets of the Tallywix data in " + data_dir + ", as hledger periodic",
      "rules of virtual postings, read with the journal beside this file:",
      "  hledger -f " + journal + " -f " + budget_file + " bal --budget -M -b YYYY-01-01 Expenses",
      "with --cumulative, what a budget with rollover has left.",
  });
  text += "\ncommodity $\n";
  for (const std::string& account : accounts) text += "account " + account + "\n";
  text += "\n";
  for (const JournalTransaction& rule : rules) text += TransactionText(rule);
  return text;
}

}  // namespace tw
