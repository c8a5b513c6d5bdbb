// `tallywix backups [DIR]` lists what the utilities backed up, and the
// backups go where the environment says.

#include <gtest/gtest.h>

#include <fstream>

#include "cli/Home.h"
#include "store/Backups.h"
#include "support/ChildRun.h"
#include "support/Scenario.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// One Settings object is changed step by step, so each check builds on the values left by the ones
// before it. An absolute xdg_state_home wins over user_home and gets only tallywix/backups added,
// while user_home also gets .local/state.
TEST(BackupsRoot, StateHomeThenTheHomeDirectory) {
  Settings settings;
  settings.user_home = "/home/ann";
  EXPECT_EQ(BackupsRoot(settings), fs::path("/home/ann/.local/state/tallywix/backups"));
  settings.xdg_state_home = "/var/state";
  EXPECT_EQ(BackupsRoot(settings), fs::path("/var/state/tallywix/backups"));
  settings.xdg_state_home = "relative/state";  // not to be used
  EXPECT_EQ(BackupsRoot(settings), fs::path("/home/ann/.local/state/tallywix/backups"));
  // The relative xdg_state_home is still set here. With user_home gone as well, no usable place is
  // left and the result is an empty path.
  settings.user_home.reset();
  EXPECT_EQ(BackupsRoot(settings), fs::path());
}

TEST(BackupsList, ListsTheBackupsTheUtilitiesMade) {
  TempDir data, state;
  StartDataFiles(data.path());
  const std::map<std::string, std::string> env = {{"XDG_STATE_HOME", state.path().string()},
                                                  {"HOME", "/nonexistent"}};
  auto run = [&](std::vector<std::string> args, const std::string& input = "") {
    ChildRun child;
    child.args = std::move(args);
    child.input = input;
    child.env = env;
    return RunChild(TALLYWIX_BINARY, child);
  };
  ChildResult none = run({"backups", data.path().string()});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "No backups of " + data.path().string() + ".\n");

  // Start New Data Files twice, each ended at the utilities menu.
  for (int i = 0; i < 2; ++i) {
    ChildResult made = run({"--keys", "-", data.path().string()}, "x3{Enter}8{Enter}y{Enter}");
    EXPECT_EQ(made.status, 3) << made.err;
  }
  ChildResult listed = run({"backups", data.path().string()});
  EXPECT_EQ(listed.status, 0) << listed.err;
  std::vector<std::string> lines;
  std::stringstream text(listed.out);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u) << listed.out;
  EXPECT_TRUE(lines[0].starts_with("Backups of " + data.path().string() + ", oldest first, in " +
                                   (state / "tallywix" / "backups").string() + "/"))
      << lines[0];
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NE(lines[i].find(".00"), std::string::npos) << lines[i];
    EXPECT_TRUE(lines[i].ends_with("-new-data-files  24 files")) << lines[i];
  }
  EXPECT_LT(lines[1], lines[2]);

  // The directory must exist; one word at most.
  EXPECT_EQ(run({"backups", (data / "missing").string()}).status, 2);
  EXPECT_EQ(run({"backups", data.path().string(), "more"}).status, 2);
}

// What a kill left half made is no backup, and what is not the program's
// is named on the error output, not listed and not followed.
TEST(BackupsList, ListsOnlyCompleteBackupsAndNamesWhatIsNotTheProgramsThere) {
  TempDir data, state, outside;
  data.Write("check1.dat", std::string(46, 'c'));
  outside.Write("check1.dat", "not a backup");
  Backups backups(state / "tallywix" / "backups", MakeRealSystemCalls());
  const fs::path made = backups.Make(data.path(), {"check1.dat"}, BackupReason::kSort);
  const fs::path home = backups.FolderOf(data.path());
  fs::create_directory(home / "building.part");
  std::ofstream(home / "building.part" / "check1.dat").flush();  // killed at its first write
  const fs::path link = home / "2000-01-01T00-00-00.000-sort";
  fs::create_directory_symlink(outside.path(), link);

  ChildRun child;
  child.args = {"backups", data.path().string()};
  child.env = {{"XDG_STATE_HOME", state.path().string()}, {"HOME", "/nonexistent"}};
  ChildResult listed = RunChild(TALLYWIX_BINARY, child);
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.out, "Backups of " + data.path().string() + ", oldest first, in " +
                            home.string() + ":\n" + made.filename().string() + "  check1.dat\n");
  EXPECT_EQ(listed.err, "tallywix: " + link.string() +
                            " is a link, not what tallywix makes there: left alone\n");
  EXPECT_EQ(outside.Names(), std::set<std::string>{"check1.dat"});
}

}  // namespace
}  // namespace tw::test
