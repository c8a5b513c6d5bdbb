#pragma once
// `tallywix dump FILE...`: the records of data files as CSV, for looking into
// files without the program. It opens files read-only and never creates or
// changes one.

#include <ostream>
#include <string>
#include <vector>

namespace tw {

// `args` are the words after "dump". Returns the exit status (ExitStatus.h):
// kEnded, kFileUnread when a file could not be read (the others are still
// printed), kUsage on a usage error.
int RunDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tw
