#pragma once
// `tallywix backups [DIR]`: the backups of a data directory, oldest first.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Settings.h"

namespace tw {

// `args` are the words after "backups". Returns the exit status.
int RunBackupsList(const std::vector<std::string>& args, const Settings& settings,
                   const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err);

}  // namespace tw
