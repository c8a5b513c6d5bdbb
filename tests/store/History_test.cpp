// The history of saves as the saves keep it: what one save keeps, the
// bounds (the oldest dropped whole), the saves of one run joined, and a
// history that does not add up or is of other files set aside at the next
// save, told once, while the reads only say so.

#include "store/History.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "records/DataSet.h"
#include "records/HistoryRecord.h"
#include "store/HistoryFile.h"
#include "store/SaveFixture.h"

namespace tw {
namespace {

using testing::ContentOf;
using testing::DirContent;
using testing::SaveBench;
using testing::SaveKinds;

// A save of `name` that puts `amount` in entry 3 (the check of 40).
void ChangeAmount(DataFiles& f, double amount, const SaveName& name = {"change"}) {
  SaveWhole(f, name, [&] {
    f.ReadEntry(3);
    f.current_entry.amount = amount;
    f.WriteEntry(3);
  });
}

std::vector<std::uint32_t> Ids(const HistoryRead& read) {
  std::vector<std::uint32_t> ids;
  for (const HistorySave& save : read.saves) ids.push_back(save.id);
  return ids;
}

TEST(History, ASaveKeepsItsProgramTimeAndEachRecordBeforeAndAfter) {
  SaveBench bench;
  DataFiles& f = *bench.files;
  const std::string check_file = bench.dir.Read("check1.dat");
  SaveWhole(f, {"entry"}, [&] { SaveKinds()[0].writes(f); });

  const HistoryRead read = ReadHistory(f);
  ASSERT_EQ(read.state, HistoryRead::State::kGood);
  ASSERT_EQ(read.saves.size(), 1u);
  const HistorySave& save = read.saves[0];
  EXPECT_EQ(save.id, 1u);
  EXPECT_EQ(save.program, "entry");
  EXPECT_EQ(save.when, testing::FixedSaveTime());
  ASSERT_EQ(save.files.size(), 1u);
  const FileChange& file = save.files[0];
  EXPECT_EQ(file.name, "check1.dat");
  EXPECT_EQ(file.length_before, 3 * 46);
  EXPECT_EQ(file.length_after, 4 * 46);
  ASSERT_EQ(file.records.size(), 2u);
  // The header, before and after; the entry appended has no bytes before.
  EXPECT_EQ(file.records[0].record, 1);
  EXPECT_EQ(file.records[0].before, check_file.substr(0, 46));
  EXPECT_EQ(file.records[0].after, bench.dir.Read("check1.dat").substr(0, 46));
  EXPECT_EQ(file.records[1].record, 4);
  EXPECT_FALSE(file.records[1].before.has_value());
  EXPECT_EQ(file.records[1].after, bench.dir.Read("check1.dat").substr(3 * 46));
}

TEST(History, ASaveThatChangesNoByteOrMadeWhileItIsOffKeepsNothing) {
  SaveBench bench;
  DataFiles& f = *bench.files;
  SaveWhole(f, [&] { f.WriteHeader(); });  // the header as it stands
  EXPECT_EQ(bench.dir.Read(kHistoryFile), "");
  f.history.on = false;
  ChangeAmount(f, 41);
  EXPECT_EQ(bench.dir.Read(kHistoryFile), "");
}

// The newest saves up to the limit of saves, or as many as the ring's
// records hold; the oldest go whole, and the ids go on.
TEST(History, TheOldestSavesAreDroppedWholeToKeepWithinTheLimits) {
  struct Case {
    const char* name;
    HistoryLimits limits;
    std::vector<std::uint32_t> kept;
  };
  const Case cases[] = {
      {"1,000 saves or 8 MB", {}, {8, 7, 6, 5, 4, 3, 2, 1}},
      {"3 saves", {.saves = 3}, {8, 7, 6}},
      // Each change takes one record of the ring; the header takes one more.
      {"5 records", {.bytes = 6 * kHistoryRecordLength}, {8, 7, 6, 5, 4}},
  };
  for (const Case& c : cases) {
    SaveBench bench;
    DataFiles& f = *bench.files;
    f.history.limits = c.limits;
    for (int i = 1; i <= 8; ++i) ChangeAmount(f, 40 + i);
    const HistoryRead read = ReadHistory(f);
    EXPECT_EQ(Ids(read), c.kept) << c.name;
    // Each save kept whole: its bytes after are those of its amount.
    for (const HistorySave& save : read.saves) {
      EntryBytes after{};
      const std::string& bytes = *save.files.at(0).records.at(0).after;
      std::copy(bytes.begin(), bytes.end(), after.begin());
      EXPECT_DOUBLE_EQ(DecodeEntry(after).amount, 40.0 + save.id) << c.name;
    }
  }
}

TEST(History, ASaveLargerThanTheWholeHistoryIsKeptAsTooLarge) {
  SaveBench bench;
  DataFiles& f = *bench.files;
  f.history.limits = {.bytes = 3 * kHistoryRecordLength};
  ChangeAmount(f, 41);
  SaveWhole(f, [&] {
    for (int i = 0; i < 40; ++i) {
      f.current_entry = testing::MakeRecord('C', i);
      f.AppendEntry();
    }
  });
  const HistoryRead read = ReadHistory(f);
  ASSERT_EQ(Ids(read), (std::vector<std::uint32_t>{2, 1}));
  EXPECT_EQ(read.saves[0].kind, SaveKindCode::kTooLarge);
  EXPECT_TRUE(read.saves[0].files.empty());
}

// The marks of one run of balancing are one save: the first bytes before
// of each record, the last bytes after.
TEST(History, SavesThatContinueTheLastOneKeptJoinIt) {
  SaveBench bench;
  DataFiles& f = *bench.files;
  const std::string before = bench.dir.Read("check1.dat").substr(2 * 46, 46);
  SaveName run("balancing");
  ChangeAmount(f, 41, run);
  run.continues_last = true;
  ChangeAmount(f, 42, run);
  SaveWhole(f, run, [&] { SaveKinds()[0].writes(f); });
  ChangeAmount(f, 43, {"change"});
  ChangeAmount(f, 44, run);  // the newest is another program's: a save of its own

  const HistoryRead read = ReadHistory(f);
  ASSERT_EQ(Ids(read), (std::vector<std::uint32_t>{3, 2, 1}));
  const HistorySave& balancing = read.saves[2];
  EXPECT_EQ(balancing.program, "balancing");
  ASSERT_EQ(balancing.files.size(), 1u);
  ASSERT_EQ(balancing.files[0].records.size(), 3u);  // entry 3, the header, the new entry
  const RecordChange& entry = balancing.files[0].records[1];
  EXPECT_EQ(entry.record, 3);
  EXPECT_EQ(entry.before, before);
  EntryBytes after{};
  std::copy(entry.after->begin(), entry.after->end(), after.begin());
  EXPECT_DOUBLE_EQ(DecodeEntry(after).amount, 42);
  EXPECT_EQ(balancing.files[0].length_before, 3 * 46);
  EXPECT_EQ(balancing.files[0].length_after, 4 * 46);
}

// What stands in HISTORY.DAT: a history cut short at its newest save
// drops that save; one that does not add up, or of other files, is
// reported by the reads and set aside by the next save, which tells it
// once and begins a new history.
TEST(History, AHistoryThatCannotGoOnIsSetAsideAtTheNextSave) {
  std::string of_other_files;
  {
    SaveBench other;
    ChangeAmount(*other.files, 77);
    of_other_files = other.dir.Read(kHistoryFile);
  }
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> history;  // from one of two saves
    HistoryRead::State read;
    const char* problem;
    bool foreign;
  };
  const Case cases[] = {
      {"garbage", [](const std::string&) { return std::string(700, 'x'); },
       HistoryRead::State::kDamaged, "its first record is not the header of a history", false},
      {"a save overwritten",
       [](const std::string& h) {
         std::string damaged = h;
         damaged[kHistoryRecordLength + 40] ^= 1;
         return damaged;
       },
       HistoryRead::State::kDamaged, "does not add up", false},
      {"of other files", [&](const std::string&) { return of_other_files; },
       HistoryRead::State::kForeign,
       "is not the history of these files: check1.dat record 3 does not hold what save 1 wrote",
       true},
  };
  for (const Case& c : cases) {
    SaveBench bench;
    ChangeAmount(*bench.files, 41);
    const std::string history = c.history(bench.dir.Read(kHistoryFile));
    bench.dir.Write(kHistoryFile, history);

    SaveBench::Fresh fresh(bench);
    const DirContent before = ContentOf(bench.dir.path());
    const HistoryRead read = ReadHistory(fresh.files);
    EXPECT_EQ(read.state, c.read) << c.name;
    EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.name << ": " << read.problem;
    EXPECT_EQ(ContentOf(bench.dir.path()), before) << c.name;

    ChangeAmount(fresh.files, 42);
    const std::vector<HistoryNotice> notices = TakeHistoryNotices(fresh.files);
    ASSERT_EQ(notices.size(), 1u) << c.name;
    EXPECT_EQ(notices[0].set_aside, kSetAsideHistory);
    EXPECT_EQ(notices[0].foreign, c.foreign) << c.name;
    EXPECT_EQ(bench.dir.Read(kSetAsideHistory), history) << c.name;
    EXPECT_EQ(Ids(ReadHistory(fresh.files)), std::vector<std::uint32_t>{1}) << c.name;
    ChangeAmount(fresh.files, 43);
    EXPECT_TRUE(TakeHistoryNotices(fresh.files).empty()) << c.name;
  }
}

// A kill while the second save was written, whose rollback put the check
// file back but left the history's last record cut short.
// A save that names a file outside the data set (a history made by hand, to
// have an undo write elsewhere) does not add up; a save keeps no such file.
TEST(History, ASaveOfAFileOutsideTheDataSetDoesNotAddUp) {
  SaveBench bench;
  DataFiles& f = *bench.files;
  SaveWhole(f, [&] { RecordFile(f, "notes.bin", 8).Write(1, std::vector<std::uint8_t>(8, 'n')); });
  EXPECT_EQ(bench.dir.Read(kHistoryFile), "");
  HistorySave elsewhere;
  FileChange file;
  file.name = "../notes.dat";
  file.record_length = kEntryRecordLength;
  file.length_after = kEntryRecordLength;
  file.records = {{1, std::nullopt, std::string(kEntryRecordLength, 'x')}};
  elsewhere.files = {file};
  SaveWhole(f, [&] {
    HistoryFile history(f);
    HistoryHeader header = HistoryFile::NewHeader({});
    history.Append(header, elsewhere, {});
  });
  SaveBench::Fresh fresh(bench);
  const HistoryRead read = ReadHistory(fresh.files);
  EXPECT_EQ(read.state, HistoryRead::State::kDamaged);
  EXPECT_NE(read.problem.find("its newest save does not add up"), std::string::npos)
      << read.problem;
}

TEST(History, ANewestSaveCutShortIsLeftOutAndItsPlaceTakenByTheNext) {
  SaveBench bench;
  ChangeAmount(*bench.files, 41);
  const std::string check_file = bench.dir.Read("check1.dat");
  ChangeAmount(*bench.files, 42);
  const std::string whole = bench.dir.Read(kHistoryFile);
  // The last record keeps 20 bytes, less than the head of its save.
  bench.dir.Write(kHistoryFile, whole.substr(0, whole.size() - kHistoryRecordLength + 20));
  bench.dir.Write("check1.dat", check_file);

  SaveBench::Fresh fresh(bench);
  const DirContent before = ContentOf(bench.dir.path());
  HistoryRead read = ReadHistory(fresh.files);
  EXPECT_TRUE(read.dropped_cut_short);
  EXPECT_EQ(Ids(read), std::vector<std::uint32_t>{1});
  EXPECT_EQ(ContentOf(bench.dir.path()), before);

  ChangeAmount(fresh.files, 43);
  read = ReadHistory(fresh.files);
  EXPECT_FALSE(read.dropped_cut_short);
  EXPECT_EQ(Ids(read), (std::vector<std::uint32_t>{3, 1}));  // an id is never given twice
  EXPECT_EQ(bench.dir.Read(kHistoryFile).size() % kHistoryRecordLength, 0u);
}

}  // namespace
}  // namespace tw
