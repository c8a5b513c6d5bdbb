#pragma once
// Every setting the environment gives the program, read once at start-up.
// The rest of the program receives its parts as plain values: the terminal
// settings go to the console, the drive directories to the disk, the others
// to the clock, the printer and the companion hand-over.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "console/TerminalSettings.h"

namespace tw {

struct Settings {
  std::optional<std::string> tallywix_home;   // TALLYWIX_HOME
  std::optional<std::string> xdg_data_home;   // XDG_DATA_HOME
  std::optional<std::string> xdg_state_home;  // XDG_STATE_HOME
  std::optional<std::string> user_home;       // HOME
  std::string today;                          // TALLYWIX_TODAY ("" for the real date)
  std::string printer;                        // TALLYWIX_PRINTER ("" for the default file)
  std::string companion;                      // TALLYWIX_COMPANION ("" for plot510)
  std::string search_path;                    // PATH
  std::array<std::string, 4> drive_dirs;      // TALLYWIX_DRIVE_A.._D ("" for none)
  std::string handed_keys;                    // TALLYWIX_HANDED_KEYS: a key file handed on
  bool history = true;                        // TALLYWIX_HISTORY (off: for measuring only)
  TerminalSettings terminal;                  // NO_COLOR, TALLYWIX_MONO, TALLYWIX_SOUND, TERM
};

// The value of an environment variable, nullopt when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;

Settings ReadSettings(const Environment& environment);

// The settings of this process's own environment.
Settings ReadSettings();

}  // namespace tw
