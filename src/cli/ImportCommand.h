#pragma once
// `tallywix import [OPTION...] FILE [DIR]`: a bank statement's transactions
// added to a checking account of the data directory (found as the program
// finds it; CHAIN.tw is neither read nor removed). The account is --account
// N, else the active account of config.tw.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Settings.h"

namespace tw {

// `args` are the words after "import"; relative paths are taken from the
// current directory, `start_dir`. The summary goes to `out`, bad lines and
// failures to `err`. Returns the exit status: kEnded; kUsage for a mistake
// of the command line (a CSV file without columns or rules too); kFileUnread
// when nothing could be saved (a bad statement, a failing disk) and when
// every line was refused, in a dry run too.
int RunImport(const std::vector<std::string>& args, const Settings& settings,
              const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err);

}  // namespace tw
