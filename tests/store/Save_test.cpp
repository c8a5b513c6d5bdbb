// A save reaches the data files whole or not at all: its records are made
// before any is written, a failure at any write, flush or truncate leaves
// the files and the in-memory state as before, the order of its writes
// survives a power loss, and a save left unfinished is undone before the
// data drive is read.

#include "store/Save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "store/ErrorOf.h"
#include "store/Rollback.h"
#include "store/SaveFixture.h"

namespace tw {
namespace {

using testing::Call;
using testing::CallsOf;
using testing::ContentAfter;
using testing::ContentOf;
using testing::DirContent;
using testing::ErrorOf;
using testing::SaveBench;
using testing::SaveKind;
using testing::SaveKinds;

// What a failed save must leave in memory as it was.
struct Memory {
  EntryRecord entry;
  AccountHeader header;
  std::int16_t next_name_record;
  std::string slot1, slot2;

  explicit Memory(const DataFiles& f)
      : entry(f.current_entry),
        header(f.header),
        next_name_record(f.next_name_record),
        slot1(f.slot1_name()),
        slot2(f.slot2_name()) {}
  bool operator==(const Memory& o) const {
    return EncodeEntry(entry) == EncodeEntry(o.entry) &&
           header.next_record == o.header.next_record &&
           header.minimum_balance == o.header.minimum_balance &&
           header.date_last_balanced == o.header.date_last_balanced &&
           header.balance == o.header.balance && next_name_record == o.next_name_record &&
           slot1 == o.slot1 && slot2 == o.slot2;
  }
};

TEST(Save, OneSaveAppendsSeveralEntriesAndNames) {
  // Records the save holds count as the file's: the second append of a save
  // goes past what the file holds on the disk.
  SaveBench bench;
  DataFiles& files = *bench.files;
  const int next_record = files.header.next_record;
  const int next_name = files.next_name_record;
  SaveWhole(files, [&] {
    for (int i = 0; i < 3; ++i) {
      files.current_entry.type = 'D';
      files.current_entry.amount = 1;
      files.AppendEntry();
      files.ApplyToBalance();
      files.AppendName("Name " + std::to_string(i));
    }
    files.WriteNextNameRecord();
  });
  EXPECT_EQ(files.header.next_record, next_record + 3);
  EXPECT_EQ(files.next_name_record, next_name + 3);
  DataFiles reread(bench.disk);
  reread.OpenAccountFiles();
  EXPECT_EQ(reread.header.next_record, next_record + 3);
  EXPECT_EQ(reread.next_name_record, next_name + 3);
  EXPECT_EQ(reread.ReadName(next_name + 2).substr(0, 6), "Name 2");
}

TEST(Save, EachKindReachesTheDiskWholeAndLeavesNoRollbackFile) {
  for (const SaveKind& kind : SaveKinds()) {
    SaveBench bench;
    const DirContent before = ContentOf(bench.dir.path());
    SaveWhole(*bench.files, [&] { kind.writes(*bench.files); });
    const DirContent after = ContentOf(bench.dir.path());
    EXPECT_NE(after, before) << kind.name;
    EXPECT_EQ(after.count(kRollbackFile), 0u) << kind.name;
    EXPECT_EQ(after.size(), before.size()) << kind.name;
  }
  // The values themselves: the new check counted once.
  SaveBench bench;
  SaveWhole(*bench.files, [&] { SaveKinds()[0].writes(*bench.files); });
  DataFiles& f = *bench.files;
  EXPECT_EQ(f.header.next_record, 5);
  EXPECT_DOUBLE_EQ(f.header.balance, 47.5);
  Disk disk(Drives{bench.dir.path(), {}});
  DataFiles reread(disk);
  reread.OpenAccountFiles();
  EXPECT_EQ(reread.header.next_record, 5);
  EXPECT_DOUBLE_EQ(reread.header.balance, 47.5);
  EXPECT_EQ(bench.dir.Read("check1.dat").size(), 4u * 46);
}

TEST(Save, ReadsInsideASaveSeeItsRecordsAndNothingIsWrittenBeforeItsEnd) {
  SaveBench bench;
  DataFiles& f = *bench.files;
  const DirContent before = ContentOf(bench.dir.path());
  SaveWhole(f, [&] {
    f.current_entry = testing::MakeRecord('D', 5);
    f.WriteEntry(3);
    f.ReadEntry(2);
    f.ReadEntry(3);
    EXPECT_EQ(f.current_entry.type, 'D');
    EXPECT_EQ(f.current_entry.amount, 5);
    EXPECT_EQ(ContentOf(bench.dir.path()), before);
  });
  EXPECT_EQ(bench.dir.Read("check1.dat")[2 * 46], 'D');
}

TEST(Save, AValueThatCannotBeWrittenFailsBeforeTheDiskIsTouched) {
  // A balance whose bytes decode beyond the largest value that can be
  // written back: the largest exponent with every mantissa bit set rounds up
  // to a power of two the format cannot hold.
  SaveBench bench;
  std::string check = bench.dir.Read("check1.dat");
  check.replace(21, 8, "\xFF\xFF\xFF\xFF\xFF\xFF\x7F\xFF");
  bench.dir.Write("check1.dat", check);
  DataFiles& f = *bench.files;
  f.OpenAccountFiles();
  const DirContent before = ContentOf(bench.dir.path());
  const Memory memory(f);
  bench.calls->Restart();
  EXPECT_EQ(ErrorOf([&] { SaveWhole(f, [&] { testing::SaveKinds()[0].writes(f); }); }),
            err::kOverflow);
  EXPECT_EQ(bench.calls->count(), 0);
  EXPECT_EQ(ContentOf(bench.dir.path()), before);
  EXPECT_TRUE(Memory(f) == memory);
}

// Each changing system call of each kind of save fails in turn: the code
// of the failure, the files and the in-memory state as before, and the
// save once retried counts once.
TEST(Save, AFailureAtAnyCallLeavesFilesAndStateAsBefore) {
  const struct {
    int errno_value;
    int code;
  } failures[] = {{ENOSPC, err::kDiskFull}, {EROFS, err::kWriteProtected}, {EIO, err::kDeviceIo}};
  for (const SaveKind& kind : SaveKinds()) {
    const DirContent expected_after = ContentAfter(kind);
    const int calls = CallsOf(kind);
    for (const auto& failure : failures) {
      for (int n = 1; n <= calls; ++n) {
        SaveBench bench;
        DataFiles& f = *bench.files;
        const DirContent before = ContentOf(bench.dir.path());
        const Memory memory(f);
        bench.calls->Restart();
        bench.calls->FailAt(n, failure.errno_value);
        const int code = ErrorOf([&] { SaveWhole(f, [&] { kind.writes(f); }); });
        const std::string at = std::string(kind.name) + " call " + std::to_string(n);
        if (code == 0) {
          // A failure the save could do without: the last flush of the
          // directory, or an open that went ahead for reading only.
          EXPECT_EQ(ContentOf(bench.dir.path()), expected_after) << at;
          continue;
        }
        EXPECT_EQ(code, failure.code) << at;
        EXPECT_EQ(ContentOf(bench.dir.path()), before) << at;
        EXPECT_TRUE(Memory(f) == memory) << at;
        EXPECT_FALSE(f.unfinished_save()) << at;

        bench.calls->FailAt(0, 0, 0);
        SaveWhole(f, [&] { kind.writes(f); });
        EXPECT_EQ(ContentOf(bench.dir.path()), expected_after) << at << " retried";
      }
    }
  }
}

// Everything fails from one call on (a disk that goes away): when the
// failed save cannot be undone at once, the rollback file stays, the drive
// takes no writes, and the next start puts the files back.
TEST(Save, ASaveThatCannotBeUndoneAtOnceIsUndoneAtTheNextStart) {
  bool some_left_unfinished = false;
  for (const SaveKind& kind : SaveKinds()) {
    const int calls = CallsOf(kind);
    for (int n = 1; n <= calls; ++n) {
      SaveBench bench;
      DataFiles& f = *bench.files;
      const DirContent before = ContentOf(bench.dir.path());
      bench.calls->Restart();
      bench.calls->FailAt(n, EIO, 1000);
      if (ErrorOf([&] { SaveWhole(f, [&] { kind.writes(f); }); }) == 0) continue;
      const std::string at = std::string(kind.name) + " call " + std::to_string(n);
      if (f.unfinished_save()) {
        some_left_unfinished = true;
        EXPECT_TRUE(std::filesystem::exists(bench.dir / kRollbackFile)) << at;
        // No write goes ahead on the drive, not even a single record.
        EXPECT_EQ(ErrorOf([&] { f.WriteName(2, "Owner"); }), err::kWriteProtected) << at;
      }
      bench.calls->FailAt(0, 0, 0);
      EXPECT_EQ(bench.Restarted(), before) << at;
    }
  }
  EXPECT_TRUE(some_left_unfinished);
}

// An entry appended and its header written, the flush refused (disk full):
// the undo cuts the file back, and when that cut fails too, the rollback
// file stays for the next start, which cuts it.
TEST(Save, AFailedCutOfAnAppendedEntryIsDoneAtTheNextStart) {
  SaveBench bench;
  DataFiles& f = *bench.files;
  const DirContent before = ContentOf(bench.dir.path());
  bench.calls->Restart();
  bench.calls->FailAt(10, ENOSPC);  // the flush after the writes
  bench.calls->FailEvery(Call::kFTruncate, EIO);
  EXPECT_EQ(ErrorOf([&] { SaveWhole(f, [&] { SaveKinds()[0].writes(f); }); }), err::kDiskFull);
  EXPECT_TRUE(f.unfinished_save());
  EXPECT_EQ(bench.dir.Read("check1.dat").size(), 4u * 46);  // the entry is still there
  EXPECT_EQ(bench.Restarted(), before);
  EXPECT_EQ(bench.dir.Read("check1.dat").size(), 3u * 46);
}

// Within the same run: once the disk takes writes again, the next save
// first undoes the unfinished one, then goes ahead.
TEST(Save, TheNextSaveFirstUndoesAnUnfinishedOne) {
  SaveBench bench;
  DataFiles& f = *bench.files;
  const DirContent before = ContentOf(bench.dir.path());
  bench.calls->Restart();
  bench.calls->FailAt(6, EIO, 1000);  // from the first write in place on
  EXPECT_NE(ErrorOf([&] { SaveWhole(f, [&] { SaveKinds()[0].writes(f); }); }), 0);
  ASSERT_TRUE(f.unfinished_save());
  bench.calls->FailAt(0, 0, 0);
  SaveWhole(f, [&] { SaveKinds()[0].writes(f); });
  EXPECT_FALSE(f.unfinished_save());
  EXPECT_EQ(ContentOf(bench.dir.path()), ContentAfter(SaveKinds()[0]));
  EXPECT_NE(ContentOf(bench.dir.path()), before);
}

// The order a power loss relies on: the rollback file and its directory
// entry are on the device before the first record is written in place; the
// records are on the device before the rollback file goes.
TEST(Save, TheRollbackFileIsOnTheDeviceBeforeAnyRecordAndGoesAfterThem) {
  for (const SaveKind& kind : SaveKinds()) {
    SaveBench bench;
    const std::string dir = bench.dir.path().string();
    const std::string rollback = (bench.dir / kRollbackFile).string();
    bench.calls->Restart();
    SaveWhole(*bench.files, [&] { kind.writes(*bench.files); });
    const auto& log = bench.calls->log;
    auto index = [&](Call call, const std::string& path) {
      auto it = std::find_if(log.begin(), log.end(),
                             [&](const auto& l) { return l.call == call && l.path == path; });
      return it == log.end() ? -1 : static_cast<int>(it - log.begin());
    };
    const int rollback_flushed = index(Call::kFSync, rollback);
    const int removed = index(Call::kUnlink, rollback);
    ASSERT_GE(rollback_flushed, 0) << kind.name;
    ASSERT_GE(removed, 0) << kind.name;
    const int entry_flushed = index(Call::kFSync, dir);
    EXPECT_GT(entry_flushed, rollback_flushed) << kind.name;
    int data_writes = 0;
    for (int i = 0; i < static_cast<int>(log.size()); ++i) {
      const bool data_file = log[i].path.ends_with(".dat");
      if (!data_file) continue;
      if (log[i].call == Call::kPWrite) {
        ++data_writes;
        EXPECT_GT(i, entry_flushed) << kind.name;
      }
      if (log[i].call == Call::kFSync) {
        EXPECT_LT(i, removed) << kind.name;
      }
    }
    EXPECT_GT(data_writes, 0) << kind.name;
    // Every data file written is flushed before the rollback file goes.
    for (const auto& l : log) {
      if (l.call == Call::kPWrite && l.path.ends_with(".dat")) {
        EXPECT_GE(index(Call::kFSync, l.path), 0) << kind.name << " " << l.path;
      }
    }
    // And its removal is flushed too, so a completed save stays complete.
    EXPECT_EQ(log.back().call, Call::kFSync) << kind.name;
    EXPECT_EQ(log.back().path, dir) << kind.name;
  }
}

TEST(Save, ASaveInsideASaveIsPartOfIt) {
  SaveBench bench;
  DataFiles& f = *bench.files;
  const DirContent before = ContentOf(bench.dir.path());
  EXPECT_EQ(ErrorOf([&] {
              SaveWhole(f, [&] {
                SaveWhole(f, [&] { SaveKinds()[0].writes(f); });
                RaiseError(err::kDiskFull);
              });
            }),
            err::kDiskFull);
  EXPECT_EQ(ContentOf(bench.dir.path()), before);
  EXPECT_EQ(f.header.next_record, 4);
}

// ----- The rollback file found when a data drive is opened.

TEST(Rollback, EncodingReadsBackAndAFileCutShortIsNone) {
  const Rollback rollback = {
      {"check1.dat", 46, 184, {{2, std::vector<std::uint8_t>(46, 'a')}, {5, {}}}},
      {"GROUP1.dat", 20, 0, {}}};
  Rollback with_bytes = rollback;
  with_bytes[0].records[1].bytes.assign(46, 0);
  const std::string bytes = EncodeRollback(with_bytes);
  std::optional<Rollback> decoded = DecodeRollback(bytes);
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->size(), 2u);
  EXPECT_EQ((*decoded)[0].name, "check1.dat");
  EXPECT_EQ((*decoded)[0].length, 184);
  EXPECT_EQ((*decoded)[0].records[0].bytes, std::vector<std::uint8_t>(46, 'a'));
  EXPECT_EQ((*decoded)[0].records[1].record, 5);
  EXPECT_EQ((*decoded)[1].record_length, 20);
  for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_FALSE(DecodeRollback(bytes.substr(0, cut)).has_value()) << cut;
  std::string flipped = bytes;
  flipped[20] ^= 1;
  EXPECT_FALSE(DecodeRollback(flipped).has_value());
}

// A save killed after its rollback file was flushed: the files hold part of
// it. The first open of the drive puts them back before reading the header.
TEST(Rollback, TheFirstOpenOfADriveUndoesAnUnfinishedSave) {
  SaveBench bench;
  const DirContent before = ContentOf(bench.dir.path());
  bench.calls->Restart();
  bench.calls->FailAt(7, EIO, 1000);  // the header written, not the entry
  ErrorOf([&] { SaveWhole(*bench.files, [&] { SaveKinds()[0].writes(*bench.files); }); });
  ASSERT_TRUE(std::filesystem::exists(bench.dir / kRollbackFile));
  ASSERT_NE(bench.dir.Read("check1.dat"), before.at("check1.dat"));

  Disk disk(Drives{bench.dir.path(), {}});
  DataFiles files(disk);
  files.OpenAccountFiles();
  EXPECT_EQ(files.header.next_record, 4);
  EXPECT_DOUBLE_EQ(files.header.balance, 60);
  EXPECT_EQ(ContentOf(bench.dir.path()), before);
}

TEST(Rollback, OneCutShortIsDroppedAndTheFilesStayAsTheyAre) {
  SaveBench bench;
  const DirContent before = ContentOf(bench.dir.path());
  bench.dir.Write(kRollbackFile, "TWROLLB1\x01");
  EXPECT_EQ(bench.Restarted(), before);
}

// A drive that takes no writes: the rollback file cannot be replayed. The
// files can still be read; every write is refused until it can be.
TEST(Rollback, OnADriveThatTakesNoWritesTheFilesAreReadOnly) {
  SaveBench bench;
  const DirContent before = ContentOf(bench.dir.path());
  bench.calls->Restart();
  bench.calls->FailAt(7, EIO, 1000);
  ErrorOf([&] { SaveWhole(*bench.files, [&] { SaveKinds()[0].writes(*bench.files); }); });
  const DirContent unfinished = ContentOf(bench.dir.path());
  ASSERT_EQ(unfinished.count(kRollbackFile), 1u);

  auto calls = std::make_shared<testing::ScriptedCalls>();
  calls->set_read_only(true);
  Disk disk(Drives{bench.dir.path(), {}}, calls);
  DataFiles files(disk);
  files.history.now = testing::FixedSaveTime;
  EXPECT_EQ(files.RecoverUnfinishedWork(), Recovery::kNotFinished);
  EXPECT_TRUE(files.unfinished_save());
  files.OpenAccountFiles();
  EXPECT_EQ(files.ReadName(3).substr(0, 4), "Food");
  EXPECT_EQ(ErrorOf([&] { SaveWhole(files, [&] { SaveKinds()[4].writes(files); }); }),
            err::kWriteProtected);
  EXPECT_EQ(ErrorOf([&] { files.WriteName(3, "Rent"); }), err::kWriteProtected);
  EXPECT_EQ(ContentOf(bench.dir.path()), unfinished);

  calls->set_read_only(false);
  SaveWhole(files, [&] { SaveKinds()[4].writes(files); });
  EXPECT_FALSE(files.unfinished_save());
  DirContent expected = before;
  for (const char* file : {"GROUP1.dat", kHistoryFile})
    expected[file] = ContentAfter(SaveKinds()[4]).at(file);
  EXPECT_EQ(ContentOf(bench.dir.path()), expected);
}

// An appended record has nothing to put back: the rollback file holds its
// number and no bytes, so a save of many new entries costs no second copy
// of them, and is still undone whole.
TEST(Rollback, AppendedRecordsTakeNoBytesInItAndAreStillUndone) {
  SaveBench bench;
  DataFiles& f = *bench.files;
  const DirContent before = ContentOf(bench.dir.path());
  bench.calls->Restart();
  bench.calls->FailAt(6, EIO, 1000);  // from the first write in place on: the undo fails too
  ErrorOf([&] {
    SaveWhole(f, [&] {
      for (int i = 0; i < 100; ++i) {
        f.current_entry = testing::MakeRecord('C', 1);
        f.AppendEntry();
      }
      f.ApplyToBalance();
    });
  });
  ASSERT_TRUE(f.unfinished_save());
  // The header's old bytes, then a number for each entry: far less than
  // the 4,600 bytes of the entries.
  EXPECT_LT(std::filesystem::file_size(bench.dir / kRollbackFile), 1000u);
  bench.calls->FailAt(0, 0, 0);
  EXPECT_EQ(bench.Restarted(), before);
}

// A rollback file as the previous version wrote it: every record with its
// bytes, zeros for one appended.
std::string EncodedByThePreviousVersion(const Rollback& rollback) {
  std::string out = "TWROLLB1";
  auto put = [&](std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(rollback.size(), 4);
  for (const OldFile& file : rollback) {
    put(file.name.size(), 2);
    out += file.name;
    put(static_cast<std::uint64_t>(file.record_length), 4);
    put(static_cast<std::uint64_t>(file.length), 8);
    put(file.records.size(), 4);
    for (const OldRecord& record : file.records) {
      put(static_cast<std::uint64_t>(record.record), 4);
      std::vector<std::uint8_t> bytes = record.bytes;
      bytes.resize(static_cast<std::size_t>(file.record_length));
      out.append(bytes.begin(), bytes.end());
    }
  }
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : out) hash = (hash ^ c) * 1099511628211ull;
  put(hash, 8);
  return out;
}

// A save the previous version left unfinished, on a user's drive, is undone.
TEST(Rollback, OneLeftByThePreviousVersionIsUndone) {
  for (const SaveKind& kind : SaveKinds()) {
    // Every call from the first that leaves a whole rollback file on fails:
    // the save stops among its writes in place and cannot undo itself.
    bool left = false;
    for (int first = 1; first <= CallsOf(kind) && !left; ++first) {
      SaveBench bench;
      bench.calls->Restart();
      bench.calls->FailAt(first, EIO, 1000);
      ErrorOf([&] { SaveWhole(*bench.files, [&] { kind.writes(*bench.files); }); });
      // A rollback file cut short was still being written: no file was touched.
      std::optional<Rollback> rollback;
      if (std::filesystem::exists(bench.dir / kRollbackFile))
        rollback = DecodeRollback(bench.dir.Read(kRollbackFile));
      left = rollback.has_value();
      if (!left) continue;
      const DirContent before = SaveBench().Restarted();
      bench.dir.Write(kRollbackFile, EncodedByThePreviousVersion(*rollback));
      bench.calls->FailAt(0, 0, 0);
      EXPECT_EQ(bench.Restarted(), before) << kind.name;
    }
    EXPECT_TRUE(left) << kind.name << ": no failure left its rollback file";
  }
}

}  // namespace
}  // namespace tw
