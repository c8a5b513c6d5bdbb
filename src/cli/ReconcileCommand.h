#pragma once
// `tallywix reconcile`: a checking account of the data directory against
// its bank statement, the statements kept, and their re-check.
//
//   tallywix reconcile [--account N] [--date DATE --balance X] [--opening X]
//                      [--auto] [--dry-run] [DIR]
//   tallywix reconcile --list [DIR]
//   tallywix reconcile --verify [DIR]
//
// The account is --account N, else config.tw's active account; without
// --date and --balance, the statement the account's last import recorded.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Settings.h"

namespace tw {

// `args` are the words after "reconcile". Returns the exit status: kEnded
// when the difference is 0 (and with --auto the statement was finished),
// --list printed, or --verify found every statement holding; 1 otherwise
// or when the data cannot be read or written; kUsage for a bad command line.
int RunReconcile(const std::vector<std::string>& args, const Settings& settings,
                 const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err);

}  // namespace tw
