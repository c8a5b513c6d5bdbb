/*
 * Checks how a companion program is found and then started in place of the running process. A
 * successful start never returns, so those tests fork: the child starts the program, and the
 * parent judges the outcome by the exit status and by a file that the started script writes.
 * Failed starts come back as a DeviceError and are tested without a fork. The search directories
 * are passed in explicitly, so programs installed on the machine do not affect the result.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/CompanionStart.h"
#include "console/HeadlessConsole.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Counts calls in place of the base class's release, so a test can tell whether the console was
// given up before an error came.
class ReleaseCountingConsole : public HeadlessConsole {
 public:
  void Release() override { ++releases; }
  int releases = 0;
};

class CompanionTest : public testing::Test {
 protected:
  void SetUp() override {
    // The name holds only the process id, so tests in one process share it and rely on the removal
    // before and after each test.
    dir_ = fs::temp_directory_path() / ("tw_companion_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "exe");
    fs::create_directories(dir_ / "path");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The companion start for `setting` from an executable in `exe_dir`,
  // searching only the test's own path directory.
  ExecProgramStart Start(const std::string& setting, const fs::path& exe_dir) const {
    return ExecProgramStart(setting, exe_dir.string(), (dir_ / "path").string());
  }

  // A stand-in companion that records TALLYWIX_HOME and its own name.
  fs::path WriteProgram(const fs::path& path) {
    std::ofstream script(path);
    // The kernel hands the shell the path of the script it runs, so $0 shows which file was
    // started. TALLYWIX_HOME is expanded when the script runs, not when it is written.
    script << "#!/bin/sh\necho \"$0 home=$TALLYWIX_HOME\" > '" << (dir_ / "ran").string() << "'\n";
    script.close();
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }

  fs::path dir_;
};

TEST_F(CompanionTest, NotFoundRaises53BeforeReleasingTheConsole) {
  std::ofstream(dir_ / "plain") << "not executable";
  fs::create_directories(dir_ / "path" / "plot510");  // a directory is no program
  // The empty setting falls back to plot510, which exists here only as a directory. The other
  // cases are a name found nowhere, a file without execute permission and a relative path to
  // nothing.
  for (const std::string& setting :
       std::vector<std::string>{"", "plot510", "missing", (dir_ / "plain").string(), "./nothing"}) {
    ReleaseCountingConsole console;
    try {
      Start(setting, dir_ / "exe").StartCompanion(console, "/home");
      ADD_FAILURE() << "no error for \"" << setting << "\"";
    } catch (const DeviceError& error) {
      EXPECT_EQ(error.code(), err::kFileNotFound) << setting;
    }
    EXPECT_EQ(console.releases, 0) << setting;
  }
}

TEST_F(CompanionTest, FindsTheSettingOrPlot510BesideTheExecutableThenOnPath) {
  fs::path on_path = WriteProgram(dir_ / "path" / "plot510");
  EXPECT_EQ(Start("", dir_ / "exe").FindCompanion(), on_path.string());
  fs::path beside = WriteProgram(dir_ / "exe" / "plot510");
  // The same call now gives a different answer, although the program on the path is still there:
  // the executable's directory comes first.
  EXPECT_EQ(Start("", dir_ / "exe").FindCompanion(), beside.string());

  fs::path named = WriteProgram(dir_ / "path" / "charts");
  EXPECT_EQ(Start("charts", dir_ / "exe").FindCompanion(), named.string());
  fs::path elsewhere = WriteProgram(dir_ / "other");
  // A setting that is a full path is used as it stands, even with no executable directory given.
  EXPECT_EQ(Start(elsewhere.string(), "").FindCompanion(), elsewhere.string());
}

TEST_F(CompanionTest, FoundProgramReplacesTheProcessWithTheHomeSet) {
  fs::path program = WriteProgram(dir_ / "exe" / "plot510");
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ReleaseCountingConsole console;
    // Nothing may escape from the child, or it would go on running the test program as a second
    // copy. Leaving through _exit also skips the exit handlers and the buffered output inherited
    // from the parent.
    try {
      Start("", dir_ / "exe").StartCompanion(console, "/data/home");
    } catch (...) {
    }
    ::_exit(99);  // only reached when exec did not happen
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // The script ends with 0, while a child whose start failed would end with 99.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream ran(dir_ / "ran");
  std::stringstream text;
  text << ran.rdbuf();
  EXPECT_EQ(text.str(), program.string() + " home=/data/home\n");
}

TEST_F(CompanionTest, TheHandOnGoesAcrossAsWordsAndEnvironment) {
  fs::path program = dir_ / "exe" / "tallywix";
  std::ofstream script(program);
  script << "#!/bin/sh\necho \"$* drive=$TALLYWIX_DRIVE_B home=$TALLYWIX_HOME\" > '"
         << (dir_ / "ran").string() << "'\n";
  script.close();
  fs::permissions(program, fs::perms::owner_all);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ReleaseCountingConsole console;
    // The fourth argument replaces plot510 as the name to look for when the setting is empty.
    ExecProgramStart start("", (dir_ / "exe").string(), "", "tallywix");
    // The first list becomes the program's arguments and the second is added to its environment.
    // The home comes separately, from the call to StartCompanion.
    start.set_hand_on([] {
      return HandOn{{"--keys", "/tmp/k", "--attrs"}, {{"TALLYWIX_DRIVE_B", "/abs/b"}}, "", {}};
    });
    try {
      start.StartCompanion(console, "/data/home");
    } catch (...) {
    }
    ::_exit(99);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream ran(dir_ / "ran");
  std::stringstream text;
  text << ran.rdbuf();
  EXPECT_EQ(text.str(), "--keys /tmp/k --attrs drive=/abs/b home=/data/home\n");
}

TEST_F(CompanionTest, AStartThatFailsRemovesTheHandedFile) {
  fs::path program = dir_ / "exe" / "plot510";
  // The file is executable, so the search accepts it, but exec fails because its interpreter does
  // not exist. The failure thus comes after the hand-on was made, when there is a file to clean
  // up.
  std::ofstream(program) << "#!/nonexistent/interpreter\n";
  fs::permissions(program, fs::perms::owner_all);
  fs::path handed = dir_ / "handed-keys";
  std::ofstream(handed) << "x";
  ReleaseCountingConsole console;
  ExecProgramStart start("", (dir_ / "exe").string(), "");
  // The third member names the file to remove when the start fails.
  start.set_hand_on([&] { return HandOn{{"--keys", handed.string()}, {}, handed.string(), {}}; });
  try {
    start.StartCompanion(console, "/home");
    ADD_FAILURE() << "started";
  } catch (const DeviceError& error) {
    EXPECT_EQ(error.code(), err::kFileNotFound);
  }
  EXPECT_FALSE(fs::exists(handed));
}

}  // namespace
}  // namespace tw
