// One program per data directory, as the user meets it: a second program is
// refused and says who holds the directory, the drive in force is held with
// the home, and the lock goes across the companion hand-over and back.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "store/DirectoryLock.h"
#include "support/ChildRun.h"
#include "support/Locks.h"
#include "support/ReadFile.h"
#include "support/Scenario.h"
#include "support/Tmux.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

ChildResult RunTallywix(const fs::path& dir, const std::string& keys,
                        std::map<std::string, std::string> env = {}, bool unprivileged = false) {
  ChildRun run;
  run.args = {"--keys", "-", dir.string()};
  run.input = keys;
  run.env = std::move(env);
  run.unprivileged = unprivileged;
  return RunChild(TALLYWIX_BINARY, run);
}

TEST(OneProgram, ASecondProgramIsRefusedAndWritesNothing) {
  struct Case {
    const char* what;
    const char* held;  // the directory another program holds: "" the home, else a drive's
    const char* chain;
  } cases[] = {
      {"the home", "", ""},
      {"the drive handed over", "b", "B:\r\n"},
  };
  for (const Case& c : cases) {
    TempDir home;
    fs::create_directory(home / "b");
    if (*c.chain) home.Write("CHAIN.tw", c.chain);
    const fs::path held = *c.held ? home / c.held : home.path();
    DirectoryLocks other;
    other.HoldHome(held);
    ChildResult run =
        RunTallywix(home.path(), "x{Esc}y{Enter}", {{"TALLYWIX_DRIVE_B", (home / "b").string()}});
    EXPECT_EQ(run.status, 1) << c.what << run.out;
    EXPECT_EQ(run.err, "tallywix: " + held.string() + " is in use by " + OwnProgramName() +
                           " (process " + std::to_string(getpid()) + ")\n")
        << c.what;
    EXPECT_TRUE(fs::is_empty(home / "b")) << c.what;
    if (!*c.held) {
      EXPECT_FALSE(fs::exists(home / "check1.dat")) << c.what;
    }
  }
}

TEST(OneProgram, TheLockHoldsOnAReadOnlyDirectoryAsAUser) {
  TempDir home;
  fs::permissions(home.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  // A user's program holds the directory; the same user's second one is refused.
  pid_t holder = HoldInChild(home.path(), true);
  if (holder < 0) GTEST_SKIP() << "cannot run a process without privileges";
  ChildResult second = RunTallywix(home.path(), "x{Esc}y{Enter}", {}, true);
  EXPECT_EQ(second.status, 1) << second.out << second.err;
  EXPECT_NE(second.err.find("(process " + std::to_string(holder) + ")"), std::string::npos)
      << second.err;
  KillHolder(holder);
  // Killed, it leaves no lock: the next program runs (and meets the
  // read-only directory).
  ChildResult next = RunTallywix(home.path(), " {Esc} y{Enter}", {}, true);
  EXPECT_EQ(next.status, 0) << next.out << next.err;
}

TEST(OneProgram, ADriveChangeTakesTheNewDriveAndLetsTheOldGo) {
  Scenario sc({{'B', "b"}, {'C', "c"}});
  sc.Type("x5{Enter}B{Enter}");
  sc.Run();
  EXPECT_EQ(sc.s.files.data_drive, "B:");
  EXPECT_FALSE(LockFree(sc.File("b")));
  sc.Type("5{Enter}C{Enter}");
  sc.Run(Destination::kMainMenu);
  EXPECT_EQ(sc.s.files.data_drive, "C:");
  EXPECT_TRUE(LockFree(sc.File("b")));
  EXPECT_FALSE(LockFree(sc.File("c")));
}

TEST(OneProgram, ADriveAnotherProgramHoldsIsNotTaken) {
  Scenario sc({{'B', "b"}, {'C', "c"}});
  sc.dir.Write("CHAIN.tw", "C:\r\n");
  DirectoryLocks other;
  other.HoldHome(sc.File("b"));
  sc.Type("5{Enter}B{Enter}");
  sc.Run();
  std::string refusal =
      "B: is in use by " + OwnProgramName() + " (process " + std::to_string(getpid()) + ")";
  refusal.resize(50, ' ');
  EXPECT_EQ(sc.Text(10, 29, 50), refusal);
  EXPECT_EQ(sc.s.files.data_drive, "C:");  // the old drive stays, held
  EXPECT_FALSE(LockFree(sc.File("c")));
  EXPECT_TRUE(fs::is_empty(sc.File("b")));
}

TEST(OneProgram, ADriveNotReadyIsHeldOnceItsDiskIsIn) {
  Scenario sc({{'B', "floppy", false}});
  sc.dir.Write("CHAIN.tw", "B:\r\n");
  sc.console.set_on_dump([&](const HeadlessConsole&) { fs::create_directory(sc.File("floppy")); });
  sc.Type("{Dump} ");
  sc.Run();
  EXPECT_EQ(sc.s.files.data_drive, "B:");
  EXPECT_FALSE(LockFree(sc.File("floppy")));
}

// A stand-in companion, started by tallywix in its place: it checks that a
// second tallywix on the data directory is refused, names itself, then
// returns to tallywix the way the real one does (the first time round).
void WriteCompanion(const fs::path& script, const fs::path& home, const fs::path& out) {
  std::ofstream(script) << "#!/bin/sh\n"
                        << "round=1; [ -e '" << out.string() << "/1.pid' ] && round=2\n"
                        << "echo $$ > '" << out.string() << "/'$round.pid\n"
                        << "'" << TALLYWIX_BINARY << "' --keys /dev/null '" << home.string()
                        << "' 2> '" << out.string() << "/'$round.err\n"
                        << "echo $? > '" << out.string() << "/'$round.status\n"
                        << "[ $round = 2 ] && exit 0\n"
                        << "exec '" << TALLYWIX_BINARY << "' --keys '" << out.string()
                        << "/keys2' '" << home.string() << "'\n";
  fs::permissions(script, fs::perms::owner_all);
}

TEST(OneProgram, TheLockGoesAcrossTheCompanionHandOverAndBack) {
  TempDir home, out;
  const fs::path script = out / "plot510";
  WriteCompanion(script, home.path(), out.path());
  // Back from the companion, the main menu comes without the banner; 4 again.
  out.Write("keys2", "4{Enter}");
  ChildResult run = RunTallywix(home.path(), "x4{Enter}", {{"TALLYWIX_COMPANION", script}});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  for (const char* round : {"1", "2"}) {
    std::string pid = ReadFile(out / (std::string(round) + ".pid"));
    ASSERT_FALSE(pid.empty()) << round;
    pid.pop_back();
    EXPECT_EQ(ReadFile(out / (std::string(round) + ".status")), "1\n") << round;
    // The program in tallywix's place holds the directory, under the same pid.
    EXPECT_EQ(ReadFile(out / (std::string(round) + ".err")),
              "tallywix: " + home.path().string() + " is in use by plot510 (process " + pid + ")\n")
        << round;
  }
  EXPECT_TRUE(LockFree(home.path()));  // all ended: nothing held
}

// The real pair: tallywix starts plot510 in its place, which hands back to
// tallywix; each adopts the locks the other passed (a program that did not
// would find the directory in use by itself and end with status 1).
TEST(OneProgram, TallywixAndPlot510HandTheLockToEachOther) {
  TempDir home;
  fs::create_directory(home / "b");
  home.Write("config.tw", "B:,1,7,0,0,7,15,0,15\r\n");
  ChildResult run = RunTallywix(
      home.path(), "x4{Enter}{Esc}4{Enter}{Esc}{Esc}y{Enter}",
      {{"TALLYWIX_COMPANION", PLOT510_BINARY}, {"TALLYWIX_DRIVE_B", (home / "b").string()}});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(LockFree(home.path()));
  EXPECT_TRUE(LockFree(home / "b"));
}

TEST(OneProgram, TheRestartAfterProgramNotFoundKeepsItsLocks) {
  TempDir home;
  fs::create_directory(home / "b");
  home.Write("config.tw", "B:,1,7,0,0,7,15,0,15\r\n");
  ChildResult run = RunTallywix(home.path(), "x4{Enter}{Esc}y{Enter}",
                                {{"TALLYWIX_COMPANION", (home / "missing").string()},
                                 {"TALLYWIX_DRIVE_B", (home / "b").string()}});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.err, "");
}

// The real program on a terminal, killed where it waits for a key: while it
// runs it holds the directory and has put no file of its own there (the
// data set's patterns included); killed, it leaves the directory free, and
// the next program starts on it.
TEST(OneProgram, AKilledProgramLeavesNoLockBehind) {
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed";
  TempDir home, out;
  StartDataFiles(home.path());
  const std::set<std::string> names = home.Names();
  const fs::path pid_file = out / "pid";
  TmuxPane pane("echo $$ > '" + pid_file.string() + "'; TALLYWIX_TODAY=01-15-1985 exec '" +
                TALLYWIX_BINARY + "' '" + home.path().string() + "'");
  ASSERT_TRUE(pane.WaitFor("Personal Finance Manager")) << pane.Capture();
  EXPECT_FALSE(LockFree(home.path()));
  EXPECT_EQ(home.Names(), names);

  std::string pid = ReadFile(pid_file);
  ASSERT_FALSE(pid.empty());
  ASSERT_EQ(kill(std::stoi(pid), SIGKILL), 0);
  bool freed = false;
  for (int i = 0; i < 200 && !(freed = LockFree(home.path())); ++i) usleep(50000);
  EXPECT_TRUE(freed);
  EXPECT_EQ(home.Names(), names);
  ChildResult next = RunTallywix(home.path(), " {Esc}y{Enter}");
  EXPECT_EQ(next.status, 0) << next.out << next.err;
}

}  // namespace
}  // namespace tw::test
