#pragma once
// The current drive's directory: DIR when given (never created), else
// $TALLYWIX_HOME (created when missing), else the default
// $XDG_DATA_HOME/tallywix (~/.local/share/tallywix), which a first run
// creates filled with a new data set. Both programs of the pair find their
// directory here.

#include <filesystem>
#include <optional>
#include <string>

#include "cli/Settings.h"

namespace tw {

struct HomeResult {
  std::filesystem::path path;  // absolute; empty when refused
  std::string error;           // why it was refused
  std::string hint;            // one line for standard error, "" for none
};

// `named_dir` is DIR of the command line; relative paths are taken from `start_dir`.
HomeResult ResolveHome(const std::optional<std::string>& named_dir, const Settings& settings,
                       const std::filesystem::path& start_dir);

// Where the backups of data directories go: $XDG_STATE_HOME/tallywix/backups
// when XDG_STATE_HOME is an absolute path, else ~/.local/state/tallywix/backups;
// empty without either.
std::filesystem::path BackupsRoot(const Settings& settings);

}  // namespace tw
