#pragma once
// `tallywix budget ...`: the month or the year of the budgets as the
// companion's screens show them (or as CSV), a budget set, or budgets
// filled from history, on config.tw's data drive of the data directory.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Settings.h"

namespace tw {

// `args` are the words after "budget". Returns the exit status: kEnded,
// kUsage for a mistake on the command line, kFileUnread when the budgets
// cannot be read or saved (nothing is then saved), kInUse when another
// program holds the data directory.
int RunBudget(const std::vector<std::string>& args, const Settings& settings,
              const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err);

}  // namespace tw
