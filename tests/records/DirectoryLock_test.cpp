// One program per data directory: the lock, who holds it, its release when
// the holder ends, the drive in force, and the hand-over across an exec.

#include "records/DirectoryLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/ChildRun.h"
#include "support/Locks.h"
#include "support/TempDir.h"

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

// The locks across an exec: the successor (the same process) adopts them, a
// child does not, and an exec that fails leaves them as they were.
TEST(DirectoryLock, PassedAcrossAnExecToTheSuccessorOnly) {
  const std::string probe = std::string(TALLYWIX_TEST_HELPER_DIR) + "/lock_probe";
  TempDir dir;
  auto exec_probe = [&](const std::vector<std::string>& args, bool pass) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    pid_t child = fork();
    if (child == 0) {
      dup2(out[1], 1);
      DirectoryLocks locks;
      locks.HoldHome(dir.path());
      if (pass) locks.PassAcrossExec();
      std::vector<char*> argv{const_cast<char*>(probe.c_str())};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(probe.c_str(), argv.data());
      _exit(127);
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
  std::string adopted = exec_probe({dir.path().string()}, true);
  EXPECT_EQ(adopted.substr(0, 5), "held\n") << adopted;
  EXPECT_NE(adopted.find("kept, in use by lock_probe (process"), std::string::npos) << adopted;
  // Adopted and not claimed: let go.
  EXPECT_EQ(exec_probe({dir.path().string(), "drop"}, true), "free\n");
  // Not passed: closed by the exec, the directory is free for the successor.
  EXPECT_EQ(exec_probe({dir.path().string(), "drop"}, false), "free\n");

  // A child of a process the locks were passed to does not take them.
  DirectoryLocks locks;
  locks.HoldHome(dir.path());
  locks.PassAcrossExec();
  ASSERT_NE(getenv(kLocksVariable), nullptr);
  tw::test::ChildRun run;
  run.args = {dir.path().string()};
  run.env[kLocksVariable] = getenv(kLocksVariable);  // as a child would inherit it
  tw::test::ChildResult child = tw::test::RunChild(probe, run);
  EXPECT_EQ(child.status, 1);
  EXPECT_NE(child.out.find("in use by " + OwnProgramName()), std::string::npos)
      << child.out << child.err;
  // The exec did not happen: the locks stay, closed on a later exec again.
  locks.KeepAfterFailedExec();
  EXPECT_EQ(getenv(kLocksVariable), nullptr);
  EXPECT_FALSE(LockFree(dir.path()));
}

}  // namespace
}  // namespace tw
