#pragma once
// `tallywix backups [DIR]`: the complete backups of a data directory, oldest
// first; what is found among them that tallywix did not make is named on the
// error output and left alone.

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
