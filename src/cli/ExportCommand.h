#pragma once
// `tallywix export [--journal FILE] [--csv DIR] [DIR]`: the data directory
// (found as the program finds it) as a journal for hledger and ledger, its
// unpaid bills beside it, and its data files as CSV.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Settings.h"

namespace tw {

// `args` are the words after "export"; relative paths are taken from
// `start_dir`. Writes what was done to `out`, a failure to `err`. Returns
// the exit status: kEnded, kUsage, or kFileUnread when the export failed.
int RunExport(const std::vector<std::string>& args, const Settings& settings,
              const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err);

}  // namespace tw
