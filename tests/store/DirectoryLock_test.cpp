// One program per data directory: the lock, who holds it, its release when
// the holder ends, the drive in force, and the hand-over across an exec.

#include "store/DirectoryLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "console/CompanionStart.h"
#include "console/HeadlessConsole.h"
#include "support/ChildRun.h"
#include "support/Locks.h"
#include "support/TempDir.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::HoldInChild;
using test::KillHolder;
using test::LockFree;
using test::OwnProgramName;
using testing::TempDir;

TEST(DirectoryLock, ASecondHolderLearnsWhoHoldsTheDirectory) {
  TempDir dir;
  DirectoryLocks first;
  first.HoldHome(dir.path());
  first.HoldHome(dir.path());  // holding again is no second lock
  try {
    DirectoryLocks second;
    second.HoldHome(dir.path());
    FAIL() << "taken twice";
  } catch (const DirectoryInUse& in_use) {
    EXPECT_EQ(in_use.holder().pid, getpid());
    EXPECT_EQ(in_use.holder().program, OwnProgramName());
    EXPECT_EQ(in_use.dir(), dir.path());
    EXPECT_EQ(std::string(in_use.what()), dir.path().string() + " is in use by " +
                                              OwnProgramName() + " (process " +
                                              std::to_string(getpid()) + ")");
  }
  // Nothing is left in the directory.
  EXPECT_TRUE(dir.Names().empty());
}

TEST(DirectoryLock, AKilledHolderLeavesNoLockBehind) {
  TempDir dir;
  pid_t holder = HoldInChild(dir.path());
  ASSERT_GT(holder, 0);
  EXPECT_FALSE(LockFree(dir.path()));
  KillHolder(holder);
  EXPECT_TRUE(LockFree(dir.path()));
}

TEST(DirectoryLock, WorksOnADirectoryTheUserMayNotWrite) {
  TempDir dir;
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  pid_t holder = HoldInChild(dir.path(), true);
  if (holder < 0) GTEST_SKIP() << "cannot run a process without privileges";
  EXPECT_FALSE(LockFree(dir.path()));
  KillHolder(holder);
}

TEST(DirectoryLock, TheDriveInForceIsHeldAndTheOneBeforeLetGo) {
  TempDir home, b, c;
  DirectoryLocks locks;
  locks.HoldHome(home.path());
  EXPECT_TRUE(locks.HoldDrive(b.path()));
  EXPECT_FALSE(LockFree(b.path()));
  EXPECT_TRUE(locks.HoldDrive(c.path()));
  EXPECT_TRUE(LockFree(b.path()));
  EXPECT_FALSE(LockFree(c.path()));
  // The home as the drive: held once, and kept when the drive goes.
  EXPECT_TRUE(locks.HoldDrive(home.path()));
  EXPECT_TRUE(LockFree(c.path()));
  EXPECT_TRUE(locks.HoldDrive(std::nullopt));
  EXPECT_FALSE(LockFree(home.path()));
  // A drive held by another stays the other's; the drive before stays ours.
  EXPECT_TRUE(locks.HoldDrive(b.path()));
  DirectoryLocks other;
  other.HoldHome(c.path());
  EXPECT_THROW(locks.HoldDrive(c.path()), DirectoryInUse);
  EXPECT_FALSE(LockFree(b.path()));
  // A directory that is not there is not held.
  EXPECT_FALSE(locks.HoldDrive(home / "missing"));
  EXPECT_TRUE(LockFree(b.path()));
}

// The locks across the start of the other program: the successor (the same
// process) adopts them, a child does not, and a start that fails leaves them
// as they were, closed on a later exec again.
TEST(DirectoryLock, PassedAcrossAnExecToTheSuccessorOnly) {
  const std::string probe = std::string(TALLYWIX_TEST_HELPER_DIR) + "/lock_probe";
  TempDir dir;
  // Starts `program` in place of a child holding `dir`, as the programs do.
  auto start_in_child = [&](const std::string& program, const std::vector<std::string>& args,
                            bool pass) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    pid_t child = fork();
    if (child == 0) {
      dup2(out[1], 1);
      DirectoryLocks locks;
      locks.HoldHome(dir.path());
      ExecProgramStart start(program, "", "");
      start.set_hand_on([&] {
        HandOn hand_on{args, {}, {}, {}};
        if (pass) {
          hand_on.kept_open = locks.descriptors();
          hand_on.environment.emplace_back(kLocksVariable, locks.PassedValue());
        }
        return hand_on;
      });
      HeadlessConsole console;
      try {
        start.StartCompanion(console, dir.path().string());
      } catch (const DeviceError&) {
        // Not started: the locks are closed on the next exec, and still held.
        bool closed = (fcntl(locks.descriptors().front(), F_GETFD) & FD_CLOEXEC) != 0;
        std::printf("not started, %s\n", closed && !LockFree(dir.path()) ? "kept" : "lost");
        std::fflush(stdout);
      }
      _exit(0);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, n);
    close(out[0]);
    waitpid(child, nullptr, 0);
    return text;
  };
  // Adopted: the successor holds the directory, under its own name now.
  std::string adopted = start_in_child(probe, {dir.path().string()}, true);
  EXPECT_EQ(adopted.substr(0, 5), "held\n") << adopted;
  EXPECT_NE(adopted.find("kept, in use by lock_probe (process"), std::string::npos) << adopted;
  // Adopted and not claimed: let go.
  EXPECT_EQ(start_in_child(probe, {dir.path().string(), "drop"}, true), "free\n");
  // Not passed: closed by the exec, the directory is free for the successor.
  EXPECT_EQ(start_in_child(probe, {dir.path().string(), "drop"}, false), "free\n");
  // A program that is found but cannot be run.
  std::ofstream(dir / "broken") << "#!/nonexistent/interpreter\n";
  fs::permissions(dir / "broken", fs::perms::owner_all);
  EXPECT_EQ(start_in_child((dir / "broken").string(), {}, true), "not started, kept\n");

  // A child of a program the locks were passed to, inheriting both the
  // descriptor and the variable, does not take them.
  DirectoryLocks locks;
  locks.HoldHome(dir.path());
  const int fd = locks.descriptors().front();
  fcntl(fd, F_SETFD, 0);
  tw::test::ChildRun run;
  run.args = {dir.path().string()};
  run.env[kLocksVariable] = locks.PassedValue();
  tw::test::ChildResult child = tw::test::RunChild(probe, run);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
  EXPECT_EQ(child.status, 1);
  EXPECT_NE(child.out.find("in use by " + OwnProgramName()), std::string::npos)
      << child.out << child.err;
}

}  // namespace
}  // namespace tw
