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

}  // namespace tw
