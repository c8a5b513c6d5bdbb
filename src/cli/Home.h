#pragma once
// The current drive's directory: DIR when given (never created), else
// $TALLYWIX_HOME, else $XDG_DATA_HOME/tallywix (default
// ~/.local/share/tallywix), created when missing.

#include <filesystem>
#include <optional>
#include <string>

namespace tw {

struct HomeChoice {
  std::optional<std::string> dir;            // DIR of the command line
  std::optional<std::string> tallywix_home;  // $TALLYWIX_HOME
  std::optional<std::string> xdg_data_home;  // $XDG_DATA_HOME
  std::optional<std::string> user_home;      // $HOME
};

struct HomeResult {
  std::filesystem::path path;  // absolute; empty when refused
  std::string error;           // why it was refused
};

HomeResult ResolveHome(const HomeChoice& choice, const std::filesystem::path& start_dir);

}  // namespace tw
