#pragma once
// `tallywix history [--limit N] [--account N] [--show ID] [DIR]`: the saves
// of the history of the data directory's data drive (found as the program
// finds it), newest first, each with its time, its program and its changes
// in words; --show prints every field of one save before and after.
//
// `tallywix undo [--to ID] [--dry-run] [DIR]`: takes back the newest save,
// or every save back to and including ID, newest first, in one whole save
// (history/Undo.h); the command is the confirmation. --dry-run says what it
// would take back and writes nothing.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Settings.h"

namespace tw {

// `args` are the words after "history" or "undo". Returns the exit status:
// kEnded; kUsage; kFileUnread when the history cannot be read or the undo
// is refused or fails (nothing is then written); kInUse.
int RunHistory(const std::vector<std::string>& args, const Settings& settings,
               const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err);
int RunUndo(const std::vector<std::string>& args, const Settings& settings,
            const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err);

}  // namespace tw
