#pragma once
// `tallywix bills [--days N] [--account N | --all] [--csv] [DIR]` and
// `tallywix forecast [--days N] [--account N] [--csv] [DIR]`: the bills and
// expected income falling due, and the projected balance of an account, as
// plot510's Bills Ahead and Forecast shows them.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Settings.h"

namespace tw {

// `args` are the words after the command's name. Bills: of config.tw's
// active account, --account's, or of every account with --all. Forecast: of
// --account's, else of each account that has a bill or an income (the
// active one when none has). Returns the exit status: kEnded, kUsage, or
// kFileUnread when the data files cannot be read (kInUse: another program
// holds the data directory).
int RunBills(const std::vector<std::string>& args, const Settings& settings,
             const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err);
int RunForecast(const std::vector<std::string>& args, const Settings& settings,
                const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err);

}  // namespace tw
