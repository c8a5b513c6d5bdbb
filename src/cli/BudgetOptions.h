#pragma once
// The options of `tallywix budget`: the month or year shown, or a budget
// set, or budgets filled from history.

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "budget/Budget.h"

namespace tw {

enum class BudgetAction { kShow, kSet, kFill };

struct BudgetOptions {
  BudgetAction action = BudgetAction::kShow;
  std::optional<int> account;  // --account N; else config.tw's active account
  bool all = false;            // --all: every account, groups of one name together
  std::optional<int> year;     // --year YYYY; else this year
  std::optional<int> month;    // --month M; else this month, unless --year alone
  bool csv = false;
  std::optional<int> group;                           // set: --group G
  std::optional<std::array<Cents, kMonths>> amounts;  // set: --amount X or --months X1,...,X12
  std::optional<bool> rollover;                       // set: --rollover on|off
  std::optional<int> history_months;                  // fill: --months 3|12
  bool dry_run = false;                               // fill
  std::optional<std::string> dir;                     // DIR, the data directory
};

// Fills `options` from the words after "budget". Returns the exit status
// when the run ends here: --help writes the usage to `out`, a mistake goes
// to `err` with the usage.
std::optional<int> ParseBudgetOptions(const std::vector<std::string>& args, BudgetOptions& options,
                                      std::ostream& out, std::ostream& err);

}  // namespace tw
