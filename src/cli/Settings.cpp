#include "cli/Settings.h"

#include <cstdlib>

#include "console/HeadlessRun.h"

namespace tw {

Settings ReadSettings(const Environment& environment) {
  auto text = [&](const char* name) { return environment(name).value_or(""); };
  Settings settings;
  settings.tallywix_home = environment("TALLYWIX_HOME");
  settings.xdg_data_home = environment("XDG_DATA_HOME");
  settings.xdg_state_home = environment("XDG_STATE_HOME");
  settings.user_home = environment("HOME");
  settings.today = text("TALLYWIX_TODAY");
  settings.printer = text("TALLYWIX_PRINTER");
  settings.companion = text("TALLYWIX_COMPANION");
  settings.search_path = text("PATH");
  settings.handed_keys = text(kHandedKeysVariable);
  settings.history = text("TALLYWIX_HISTORY") != "off";
  for (std::size_t i = 0; i < settings.drive_dirs.size(); ++i) {
    std::string name = "TALLYWIX_DRIVE_";
    name += static_cast<char>('A' + i);
    settings.drive_dirs[i] = text(name.c_str());
  }
  settings.terminal.no_color = !text("NO_COLOR").empty();
  settings.terminal.monochrome = text("TALLYWIX_MONO") == "1";
  settings.terminal.sound = environment("TALLYWIX_SOUND") != "off";
  settings.terminal.term = text("TERM");
  return settings;
}

Settings ReadSettings() {
  return ReadSettings([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
}

}  // namespace tw
