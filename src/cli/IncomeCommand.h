#pragma once
// `tallywix income add|change ID|delete ID|list [...] [DIR]`: the expected
// income of the data directory, for scripts, as plot510's income form keeps
// it (forecast/IncomeFile.h).

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Settings.h"

namespace tw {

// `args` are the words after "income". Writes what was done to `out`, a
// failure to `err`. Returns the exit status: kEnded, kUsage, or kFileUnread
// when nothing was saved (no such income, a damaged file, a failing disk;
// kInUse: another program holds the data directory).
int RunIncome(const std::vector<std::string>& args, const Settings& settings,
              const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err);

}  // namespace tw
