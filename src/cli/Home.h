#pragma once
// The current drive's directory: DIR when given (never created), else
// $TALLYWIX_HOME, else $XDG_DATA_HOME/tallywix (default
// ~/.local/share/tallywix), created when missing.

#include <filesystem>
#include <optional>
#include <string>

#include "cli/Settings.h"

namespace tw {

struct HomeResult {
  std::filesystem::path path;  // absolute; empty when refused
  std::string error;           // why it was refused
};

// `named_dir` is DIR of the command line; relative paths are taken from `start_dir`.
HomeResult ResolveHome(const std::optional<std::string>& named_dir, const Settings& settings,
                       const std::filesystem::path& start_dir);

// Where the backups of data directories go: $XDG_STATE_HOME/tallywix/backups
// when XDG_STATE_HOME is an absolute path, else ~/.local/state/tallywix/backups;
// empty without either.
std::filesystem::path BackupsRoot(const Settings& settings);

}  // namespace tw
