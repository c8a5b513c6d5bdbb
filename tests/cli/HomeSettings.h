#pragma once
// Settings holding only the places a data directory is looked for.

#include <optional>
#include <string>

#include "cli/Settings.h"

namespace tw::testing {

inline Settings Homes(std::optional<std::string> tallywix_home, std::optional<std::string> xdg,
                      std::optional<std::string> user_home) {
  Settings settings;
  settings.tallywix_home = std::move(tallywix_home);
  settings.xdg_data_home = std::move(xdg);
  settings.user_home = std::move(user_home);
  return settings;
}

}  // namespace tw::testing
