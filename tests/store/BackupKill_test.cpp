// Backups cut short, by a kill or by a failing call at any step: the
// backups listed are complete, never more than are kept, and the next
// backup removes what was left half made.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>

#include "store/Backups.h"
#include "store/ErrorOf.h"
#include "support/DirContent.h"
#include "support/ForkedRun.h"
#include "support/ScriptedCalls.h"
#include "support/TempDir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using testing::Call;
using testing::ContentOf;
using testing::DirContent;
using testing::KilledBy;
using testing::ScriptedCalls;
using testing::TempDir;

const std::vector<std::string> kFiles = {"account.tw", "check1.dat"};

// A data directory and its backups, on system calls that can be killed or
// failed at a chosen changing call.
struct BackupBench {
  TempDir data, state;
  std::shared_ptr<ScriptedCalls> calls = std::make_shared<ScriptedCalls>();
  Backups backups{state / "backups", calls};

  BackupBench() {
    data.Write("account.tw", "House\r\nCar\r\n");
    data.Write("check1.dat", std::string(3 * 46, 'c'));
  }
  void Make(BackupReason reason, int times = 1) {
    for (int i = 0; i < times; ++i) backups.Make(data.path(), kFiles, reason);
  }
  // Runs one backup in a child process that `arm` sets to be killed;
  // returns its wait status.
  int MakeInKilledChild(const std::function<void()>& arm) {
    return testing::RunInChild([&] {
      arm();
      Make(BackupReason::kSort);
    });
  }
  // What is wrong with the backups listed: each must hold the data files
  // as they are.
  std::string Faults() const {
    std::string faults;
    for (const Backup& b : backups.List(data.path())) {
      if (b.files != kFiles) faults += b.folder.filename().string() + ": files missing; ";
      for (const std::string& file : b.files)
        if (ContentOf(b.folder)[file] != data.Read(file))
          faults += (b.folder.filename() / file).string() + " not whole; ";
    }
    return faults;
  }
  std::vector<BackupReason> Reasons() const {
    std::vector<BackupReason> reasons;
    for (const Backup& b : backups.List(data.path())) reasons.push_back(b.reason);
    return reasons;
  }
  // The names in the data directory's backups folder.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& [name, content] : ContentOf(backups.FolderOf(data.path()))) names.insert(name);
    return names;
  }
};

// Ten sorts, ten more killed at their backups' first writes, then one more:
// the ten backups kept are whole ones.
TEST(BackupKilled, BackupsKilledAtTheirFirstWriteEvictNoCompleteOne) {
  BackupBench bench;
  bench.Make(BackupReason::kSort, kBackupsKept);
  for (int i = 0; i < kBackupsKept; ++i) {
    const int status =
        bench.MakeInKilledChild([&] { bench.calls->SignalAtFirst(Call::kPWrite, SIGKILL); });
    ASSERT_TRUE(KilledBy(status, SIGKILL)) << i;
    EXPECT_EQ(bench.backups.List(bench.data.path()).size(), static_cast<std::size_t>(kBackupsKept));
  }
  bench.Make(BackupReason::kSort);
  EXPECT_EQ(bench.backups.List(bench.data.path()).size(), static_cast<std::size_t>(kBackupsKept));
  EXPECT_EQ(bench.Faults(), "");
  EXPECT_EQ(bench.Names().size(), kBackupsKept + 1u);  // and the note of the directory
}

// Ten backups and the one before new data files; one more is killed, or
// fails, at each of its changing calls. Whatever is listed meanwhile is
// whole and no more than are kept, the one before new data files stays,
// and the next backup leaves exactly the ten newest and that one.
TEST(BackupKilled, CutShortAtAnyCallOnlyCompleteBackupsCountAndNoMoreThanAreKept) {
  auto ready = [](BackupBench& bench) {
    bench.Make(BackupReason::kNewDataFiles);
    bench.Make(BackupReason::kSort, kBackupsKept);
    bench.calls->Restart();
  };
  int calls = 0;
  {
    BackupBench bench;
    ready(bench);
    bench.Make(BackupReason::kSort);
    calls = bench.calls->count();
  }
  ASSERT_GT(calls, 8);
  std::vector<BackupReason> kept(kBackupsKept + 1, BackupReason::kSort);
  kept[0] = BackupReason::kNewDataFiles;
  for (bool killed : {true, false}) {
    for (int n = 1; n <= calls; ++n) {
      const std::string at = (killed ? "killed at call " : "failing call ") + std::to_string(n);
      BackupBench bench;
      ready(bench);
      if (killed) {
        ASSERT_TRUE(
            KilledBy(bench.MakeInKilledChild([&] { bench.calls->SignalAt(n, SIGKILL); }), SIGKILL))
            << at;
      } else {
        bench.calls->FailAt(n, EIO);
        testing::ErrorOf([&] { bench.Make(BackupReason::kSort); });
        bench.calls->FailAt(0, 0, 0);
      }
      EXPECT_EQ(bench.Faults(), "") << at;
      std::vector<BackupReason> reasons = bench.Reasons();
      EXPECT_LE(reasons.size(), kept.size()) << at;
      ASSERT_FALSE(reasons.empty()) << at;
      EXPECT_EQ(reasons[0], BackupReason::kNewDataFiles) << at;

      bench.Make(BackupReason::kSort);
      EXPECT_EQ(bench.Reasons(), kept) << at;
      EXPECT_EQ(bench.Faults(), "") << at;
      EXPECT_EQ(bench.Names().size(), kept.size() + 1) << at;
    }
  }
}

}  // namespace
}  // namespace tw
