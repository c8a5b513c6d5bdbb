/*
 * Checks how environment variables become a Settings value. Most tests go through From, which
 * hands ReadSettings a lookup over a map, so the real environment cannot affect them. The last
 * test calls ReadSettings with no lookup and reads the process environment instead. Directory
 * places keep unset and empty apart, while the plain strings are empty in both cases.
 */
#include "cli/Settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>

namespace tw {
namespace {

using Variables = std::map<std::string, std::string>;

// The lookup returns nullopt for a name not in the map and the stored text otherwise, even when
// that text is empty. That difference is what lets the tests tell an unset variable from an empty
// one.
Settings From(const Variables& variables) {
  return ReadSettings([&](const char* name) -> std::optional<std::string> {
    auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  });
}

TEST(Settings, AnEmptyEnvironmentGivesTheDefaults) {
  Settings settings = From({});
  EXPECT_FALSE(settings.tallywix_home.has_value());
  EXPECT_FALSE(settings.xdg_data_home.has_value());
  EXPECT_FALSE(settings.user_home.has_value());
  EXPECT_EQ(settings.today, "");
  EXPECT_EQ(settings.printer, "");
  EXPECT_EQ(settings.companion, "");
  EXPECT_EQ(settings.search_path, "");
  EXPECT_EQ(settings.drive_dirs, (std::array<std::string, 4>{}));
  EXPECT_FALSE(settings.terminal.no_color);
  EXPECT_FALSE(settings.terminal.monochrome);
  EXPECT_TRUE(settings.terminal.sound);
  EXPECT_EQ(settings.terminal.term, "");
}

// All variables are set at once with different values, so a value landing in the wrong setting
// shows up.
TEST(Settings, EachVariableLandsInItsOwnSetting) {
  Settings settings = From({{"TALLYWIX_HOME", "/data"},
                            {"XDG_DATA_HOME", "/xdg"},
                            {"HOME", "/home/me"},
                            {"TALLYWIX_TODAY", "01-15-1985"},
                            {"TALLYWIX_PRINTER", "lp:desk"},
                            {"TALLYWIX_COMPANION", "charts"},
                            {"PATH", "/bin:/usr/bin"},
                            {"TALLYWIX_DRIVE_A", "floppy"},
                            {"TALLYWIX_DRIVE_C", "/srv/c"},
                            {"TALLYWIX_DRIVE_E", "/no/such/letter"},
                            {"TERM", "xterm-256color"}});
  EXPECT_EQ(settings.tallywix_home, "/data");
  EXPECT_EQ(settings.xdg_data_home, "/xdg");
  EXPECT_EQ(settings.user_home, "/home/me");
  EXPECT_EQ(settings.today, "01-15-1985");
  EXPECT_EQ(settings.printer, "lp:desk");
  EXPECT_EQ(settings.companion, "charts");
  EXPECT_EQ(settings.search_path, "/bin:/usr/bin");
  // Letters A to D map to indexes 0 to 3, so floppy is at 0 and /srv/c at 2, with B and D left
  // empty. The variable for E has no slot and must be ignored without disturbing the others.
  EXPECT_EQ(settings.drive_dirs, (std::array<std::string, 4>{"floppy", "", "/srv/c", ""}));
  EXPECT_EQ(settings.terminal.term, "xterm-256color");
}

// An empty directory is kept apart from an unset one: the data directory
// choice passes over both, but only after seeing which was given.
TEST(Settings, EmptyDirectoriesStaySetAndEmpty) {
  Settings settings = From({{"TALLYWIX_HOME", ""}, {"HOME", ""}, {"TALLYWIX_DRIVE_B", ""}});
  EXPECT_EQ(settings.tallywix_home, "");
  EXPECT_FALSE(settings.xdg_data_home.has_value());
  EXPECT_EQ(settings.user_home, "");
  // Drive directories are plain strings, so an empty value here looks the same as an unset one,
  // unlike the optional places above.
  EXPECT_EQ(settings.drive_dirs[1], "");
}

TEST(Settings, TerminalSwitchesTakeOnlyTheirOwnValues) {
  struct Case {
    Variables variables;
    bool no_color, monochrome, sound;
  };
  // Each switch has its own rule: NO_COLOR counts with any text in it, TALLYWIX_MONO only as
  // exactly "1", and TALLYWIX_SOUND turns sound off only as exactly "off", in lower case. The last
  // row sets all three to show that they do not affect one another.
  const Case cases[] = {
      {{{"NO_COLOR", "1"}}, true, false, true},
      {{{"NO_COLOR", "0"}}, true, false, true},  // any value but the empty one
      {{{"NO_COLOR", ""}}, false, false, true},
      {{{"TALLYWIX_MONO", "1"}}, false, true, true},
      {{{"TALLYWIX_MONO", "yes"}}, false, false, true},
      {{{"TALLYWIX_MONO", ""}}, false, false, true},
      {{{"TALLYWIX_SOUND", "off"}}, false, false, false},
      {{{"TALLYWIX_SOUND", "OFF"}}, false, false, true},
      {{{"TALLYWIX_SOUND", "on"}}, false, false, true},
      {{{"TALLYWIX_SOUND", ""}}, false, false, true},
      {{{"NO_COLOR", "x"}, {"TALLYWIX_MONO", "1"}, {"TALLYWIX_SOUND", "off"}}, true, true, false},
  };
  for (const Case& c : cases) {
    TerminalSettings terminal = From(c.variables).terminal;
    // Labels a failure with the first variable in map order. For the last row that is NO_COLOR=x,
    // since the names are sorted.
    std::string shown = c.variables.begin()->first + "=" + c.variables.begin()->second;
    EXPECT_EQ(terminal.no_color, c.no_color) << shown;
    EXPECT_EQ(terminal.monochrome, c.monochrome) << shown;
    EXPECT_EQ(terminal.sound, c.sound) << shown;
  }
}

TEST(Settings, TheProcessEnvironmentIsRead) {
  // The final 1 overwrites a value already in the environment, so the test does not depend on how
  // it was started.
  setenv("TALLYWIX_TODAY", "02-29-1988", 1);
  setenv("TALLYWIX_DRIVE_D", "disk-d", 1);
  // Cleared so that a value inherited from the shell cannot upset the check for an empty companion
  // below.
  unsetenv("TALLYWIX_COMPANION");
  Settings settings = ReadSettings();
  // The environment is shared by the whole process, so the variables are removed before any check
  // runs. The checks then also show that the settings keep their own text after the variables are
  // gone.
  unsetenv("TALLYWIX_TODAY");
  unsetenv("TALLYWIX_DRIVE_D");
  EXPECT_EQ(settings.today, "02-29-1988");
  EXPECT_EQ(settings.drive_dirs[3], "disk-d");
  EXPECT_EQ(settings.companion, "");
}

}  // namespace
}  // namespace tw
