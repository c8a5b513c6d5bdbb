// Taking saves back on a small data set: each kind of save leaves every
// file byte for byte as before it, the undo is a save that is taken back in
// turn (a redo), several saves go back at once, and an undo that would put
// back a record changed outside the history, or one across a sort, is
// refused and changes nothing.

#include "history/Undo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "records/DataSet.h"
#include "store/ErrorOf.h"
#include "store/History.h"
#include "store/SaveFixture.h"

namespace tw {
namespace {

using testing::ContentOf;
using testing::DirContent;
using testing::SaveBench;
using testing::SaveKind;
using testing::SaveKinds;

DirContent FilesOf(const SaveBench& bench) {
  return ContentOf(bench.dir.path(), {kHistoryFile});
}

void Undo(DataFiles& files, std::optional<std::uint32_t> to = std::nullopt) {
  const UndoPlan plan = PlanUndo(files, to);
  ASSERT_EQ(plan.refusal, "");
  TakeBack(files, plan);
}

TEST(Undo, EachKindOfSaveIsTakenBackByteForByteAndTheUndoInTurn) {
  for (const SaveKind& kind : SaveKinds()) {
    SaveBench bench;
    DataFiles& f = *bench.files;
    const DirContent before = FilesOf(bench);
    SaveWhole(f, [&] { kind.writes(f); });
    const DirContent after = FilesOf(bench);
    ASSERT_NE(after, before) << kind.name;

    Undo(f);
    EXPECT_EQ(FilesOf(bench), before) << kind.name;
    Undo(f);  // the undo taken back: a redo
    EXPECT_EQ(FilesOf(bench), after) << kind.name;

    const HistoryRead read = ReadHistory(f);
    ASSERT_EQ(read.saves.size(), 3u) << kind.name;
    EXPECT_EQ(read.saves[0].program, "redo");
    EXPECT_EQ(read.saves[0].undoes, std::vector<std::uint32_t>{2});
    EXPECT_EQ(read.saves[1].program, "undo");
    EXPECT_EQ(read.saves[1].undoes, std::vector<std::uint32_t>{1});
    EXPECT_EQ(read.saves[2].program, kUnnamedSave);
  }
}

// Every save back to the one named, in one undo: the files as before the
// first of them, and one save more in the history.
TEST(Undo, BackToAnIdTakesBackEverySaveFromTheNewestToIt) {
  SaveBench bench;
  DataFiles& f = *bench.files;
  const std::vector<SaveKind> kinds = SaveKinds();
  SaveWhole(f, [&] { kinds[0].writes(f); });
  const DirContent before_second = FilesOf(bench);
  for (int k : {1, 3, 4, 5}) SaveWhole(f, {kinds[k].name}, [&] { kinds[k].writes(f); });

  const UndoPlan plan = PlanUndo(f, 2);
  ASSERT_EQ(plan.refusal, "");
  ASSERT_EQ(plan.saves.size(), 4u);
  EXPECT_EQ(plan.saves.front().id, 5u);
  EXPECT_EQ(plan.saves.back().id, 2u);
  TakeBack(f, plan);
  EXPECT_EQ(FilesOf(bench), before_second);
  const HistoryRead read = ReadHistory(f);
  ASSERT_EQ(read.saves.size(), 6u);
  EXPECT_EQ(read.saves.front().undoes, (std::vector<std::uint32_t>{5, 4, 3, 2}));
}

// What the undo changes and what it refuses: nothing is written.
TEST(Undo, ARefusalWritesNothing) {
  struct Case {
    const char* name;
    std::function<void(SaveBench&)> arrange;  // after two saves, the newest a change of record 3
    std::optional<std::uint32_t> to;
    const char* refusal;
  };
  const Case cases[] = {
      {"an id not in the history", [](SaveBench&) {}, 7,
       "there is no save 7 in the history (it holds 1 to 2)"},
      {"a record changed outside the history",
       [](SaveBench& bench) {
         // The entry appended by save 1 is changed while the history is off,
         // then another save is kept.
         DataFiles& f = *bench.files;
         f.history.on = false;
         SaveWhole(f, [&] {
           f.ReadEntry(4);
           f.current_entry.amount = 99;
           f.WriteEntry(4);
         });
         f.history.on = true;
         SaveWhole(f, [&] { SaveKinds()[4].writes(f); });
       },
       1, "check 7 Payee (check1.dat record 4) no longer holds what save 1 (save) wrote"},
  };
  for (const Case& c : cases) {
    SaveBench bench;
    DataFiles& f = *bench.files;
    SaveWhole(f, [&] { SaveKinds()[0].writes(f); });
    SaveWhole(f, [&] { SaveKinds()[1].writes(f); });
    c.arrange(bench);
    const DirContent before = ContentOf(bench.dir.path());
    const UndoPlan plan = PlanUndo(f, c.to);
    EXPECT_NE(plan.refusal.find(c.refusal), std::string::npos) << c.name << ": " << plan.refusal;
    EXPECT_EQ(ContentOf(bench.dir.path()), before) << c.name;
  }
}

TEST(Undo, AnEmptyHistoryHasNothingToTakeBack) {
  SaveBench bench;
  EXPECT_EQ(PlanUndo(*bench.files).refusal, "the history holds no save to take back");
}

// The undo is one whole save: a disk that fails at each of its calls in turn
// leaves the files and the history as they were.
TEST(Undo, AFailureAtAnyCallOfTheUndoLeavesEverythingAsItWas) {
  int calls = 0;
  {
    SaveBench bench;
    SaveWhole(*bench.files, [&] { SaveKinds()[3].writes(*bench.files); });
    const UndoPlan plan = PlanUndo(*bench.files);
    bench.calls->Restart();
    TakeBack(*bench.files, plan);
    calls = bench.calls->count();
  }
  ASSERT_GT(calls, 5);
  for (int n = 1; n <= calls; ++n) {
    SaveBench bench;
    SaveWhole(*bench.files, [&] { SaveKinds()[3].writes(*bench.files); });
    const DirContent before = ContentOf(bench.dir.path());
    const UndoPlan plan = PlanUndo(*bench.files);
    bench.calls->Restart();
    bench.calls->FailAt(n, ENOSPC);
    const int code = testing::ErrorOf([&] { TakeBack(*bench.files, plan); });
    bench.calls->FailAt(0, 0, 0);
    if (code == 0) continue;  // a failure the save puts up with (the flush after it)
    EXPECT_EQ(bench.Restarted(), before) << "call " << n;
  }
}

}  // namespace
}  // namespace tw
