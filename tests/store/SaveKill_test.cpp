// A process killed at each system call of a save, of the undo of a save
// (the replay of its rollback file), of the taking back of a save kept in
// the history, and of the making of a new data set: what the next start
// finds is the state before or the state after, never a part, the history
// of saves included. A termination signal during a save ends the program
// only once the save is complete.

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <functional>

#include "history/Undo.h"
#include "store/ErrorOf.h"
#include "store/NewFiles.h"
#include "store/Rollback.h"
#include "store/SaveFixture.h"
#include "support/ForkedRun.h"

namespace tw {
namespace {

using testing::CallsOf;
using testing::ContentAfter;
using testing::ContentOf;
using testing::DirContent;
using testing::KilledBy;
using testing::SaveBench;
using testing::SaveKind;
using testing::SaveKinds;

// Runs `work` in a child process that sends itself `signo` just before its
// changing system call `n`; returns the child's wait status.
int RunKilledAt(SaveBench& bench, int n, int signo, const std::function<void()>& work) {
  return testing::RunInChild([&] {
    bench.calls->Restart();
    bench.calls->SignalAt(n, signo);
    work();
  });
}

TEST(SaveKilled, AtEveryCallTheNextStartFindsTheSaveWholeOrNotAtAll) {
  for (const SaveKind& kind : SaveKinds()) {
    const DirContent after = ContentAfter(kind);
    const int calls = CallsOf(kind);
    int undone = 0, kept = 0;
    for (int n = 1; n <= calls; ++n) {
      SaveBench bench;
      const DirContent before = ContentOf(bench.dir.path());
      const int status = RunKilledAt(
          bench, n, SIGKILL, [&] { SaveWhole(*bench.files, [&] { kind.writes(*bench.files); }); });
      const std::string at = std::string(kind.name) + " call " + std::to_string(n);
      ASSERT_TRUE(KilledBy(status, SIGKILL)) << at;
      const DirContent found = bench.Restarted();
      if (found == before) {
        ++undone;
      } else {
        EXPECT_EQ(found, after) << at;
        ++kept;
      }
    }
    // Killed before its rollback file had gone, the save is undone; after,
    // it is kept.
    EXPECT_EQ(kept, 1) << kind.name;
    EXPECT_EQ(undone, calls - 1) << kind.name;
  }
}

TEST(SaveKilled, ATerminationSignalWaitsForTheSaveToComplete) {
  for (const SaveKind& kind : SaveKinds()) {
    const DirContent after = ContentAfter(kind);
    const int calls = CallsOf(kind);
    for (int n = 1; n <= calls; ++n) {
      SaveBench bench;
      const int status = RunKilledAt(
          bench, n, SIGTERM, [&] { SaveWhole(*bench.files, [&] { kind.writes(*bench.files); }); });
      const std::string at = std::string(kind.name) + " call " + std::to_string(n);
      EXPECT_TRUE(KilledBy(status, SIGTERM)) << at;
      // Nothing was left to undo: the save was complete when the signal
      // took effect.
      EXPECT_EQ(ContentOf(bench.dir.path()), after) << at;
    }
  }
}

// A save whose undo failed left its rollback file; the undo at the next
// start is itself killed at each of its calls, and the start after that
// still puts the files back.
TEST(SaveKilled, AnUndoKilledAtAnyCallIsDoneAgainAtTheNextStart) {
  auto unfinished = [](SaveBench& bench) {
    bench.calls->Restart();
    bench.calls->FailAt(7, EIO, 1000);
    testing::ErrorOf(
        [&] { SaveWhole(*bench.files, [&] { SaveKinds()[1].writes(*bench.files); }); });
    bench.calls->FailAt(0, 0, 0);
  };
  int replay_calls = 0;
  {
    SaveBench bench;
    unfinished(bench);
    bench.calls->Restart();
    Disk disk(Drives{bench.dir.path(), {}}, bench.calls);
    DataFiles files(disk);
    ASSERT_EQ(files.RecoverUnfinishedWork(), Recovery::kFinished);
    replay_calls = bench.calls->count();
  }
  ASSERT_GT(replay_calls, 3);
  for (int n = 1; n <= replay_calls; ++n) {
    SaveBench bench;
    const DirContent before = ContentOf(bench.dir.path());
    unfinished(bench);
    ASSERT_TRUE(ContentOf(bench.dir.path()).count(kRollbackFile));
    const int status = RunKilledAt(bench, n, SIGKILL, [&] {
      Disk disk(Drives{bench.dir.path(), {}}, bench.calls);
      DataFiles files(disk);
      files.RecoverUnfinishedWork();
    });
    ASSERT_TRUE(KilledBy(status, SIGKILL)) << n;
    EXPECT_EQ(bench.Restarted(), before) << "undo call " << n;
  }
}

// ----- Taking back a save of the history: the files and the history as
// before the undo, or as after it.

TEST(SaveKilled, TakingBackASaveKilledAtAnyCallLeavesItWholeOrNotAtAll) {
  for (const SaveKind& kind : SaveKinds()) {
    auto saved = [&](SaveBench& bench) {
      SaveWhole(*bench.files, [&] { kind.writes(*bench.files); });
      return PlanUndo(*bench.files);
    };
    DirContent after;
    int calls = 0;
    {
      SaveBench bench;
      const UndoPlan plan = saved(bench);
      bench.calls->Restart();
      TakeBack(*bench.files, plan);
      calls = bench.calls->count();
      after = ContentOf(bench.dir.path());
    }
    int kept = 0;
    for (int n = 1; n <= calls; ++n) {
      SaveBench bench;
      const UndoPlan plan = saved(bench);
      const DirContent before = ContentOf(bench.dir.path());
      const int status = RunKilledAt(bench, n, SIGKILL, [&] { TakeBack(*bench.files, plan); });
      const std::string at = std::string(kind.name) + " call " + std::to_string(n);
      ASSERT_TRUE(KilledBy(status, SIGKILL)) << at;
      const DirContent found = bench.Restarted();
      if (found != before) {
        EXPECT_EQ(found, after) << at;
        ++kept;
      }
    }
    EXPECT_EQ(kept, 1) << kind.name;
  }
}

// ----- New data files: the old set or the new one.

void AddOldFiles(const testing::TempDir& dir) {
  dir.Write("account.tw", "One\r\nTwo\r\n");
  dir.Write("notes.DAT", "old");
  dir.Write("letter.txt", "keep me");
}

// The new set made without a fault: what it leaves, and its changing calls.
struct CleanNewSet {
  DirContent content;
  int calls = 0;
};

CleanNewSet NewSetUninterrupted() {
  SaveBench bench;
  AddOldFiles(bench.dir);
  bench.calls->Restart();
  StartNewDataSet(*bench.files);
  return {ContentOf(bench.dir.path()), bench.calls->count()};
}

TEST(NewSetKilled, AtEveryCallTheNextStartFindsTheOldSetOrTheNew) {
  const auto [new_set, calls] = NewSetUninterrupted();
  ASSERT_EQ(new_set.count("letter.txt"), 1u);
  ASSERT_EQ(new_set.size(), 25u);
  int olds = 0, news = 0;
  for (int n = 1; n <= calls; ++n) {
    SaveBench bench;
    AddOldFiles(bench.dir);
    const DirContent old_set = ContentOf(bench.dir.path());
    const int status = RunKilledAt(bench, n, SIGKILL, [&] { StartNewDataSet(*bench.files); });
    ASSERT_TRUE(KilledBy(status, SIGKILL)) << n;
    const DirContent found = bench.Restarted();
    if (found == old_set) {
      ++olds;
    } else {
      EXPECT_EQ(found, new_set) << "call " << n;
      ++news;
    }
  }
  EXPECT_GT(olds, 23);  // every file of the new set made and flushed first
  EXPECT_GT(news, 23);  // every file of the new set put in place after
}

// A failure at each call: before the set was ready the old set stays as it
// was; after, the new set is finished (by the program at once, or by the
// next start).
TEST(NewSetKilled, AFailureAtEveryCallLeavesTheOldSetOrFinishesTheNew) {
  const auto [new_set, calls] = NewSetUninterrupted();
  int olds = 0;
  for (int n = 1; n <= calls; ++n) {
    SaveBench bench;
    AddOldFiles(bench.dir);
    const DirContent old_set = ContentOf(bench.dir.path());
    bench.calls->Restart();
    bench.calls->FailAt(n, ENOSPC);
    const int code = testing::ErrorOf([&] { StartNewDataSet(*bench.files); });
    const DirContent left = ContentOf(bench.dir.path());
    const DirContent found = bench.Restarted();
    if (found == new_set) continue;
    ++olds;
    EXPECT_EQ(code, err::kDiskFull) << n;
    EXPECT_EQ(left, old_set) << n;
    EXPECT_EQ(found, old_set) << n;
  }
  EXPECT_GT(olds, 23);
}

}  // namespace
}  // namespace tw
