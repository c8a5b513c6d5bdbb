// The entries of slot 2's file come from a window of it in memory: one read
// of the disk serves every entry of a stretch, every write still reaches the
// disk at once and shows in later reads, a failing read raises its error at
// the read that needed it, and a failed write or a closed slot leaves no
// stale window behind.

#include <gtest/gtest.h>

#include <cerrno>

#include "store/DataFiles.h"
#include "store/ErrnoMapping.h"
#include "store/ErrorOf.h"
#include "store/ReadWindow.h"
#include "support/FaultySystemCalls.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using testing::Call;
using testing::ErrorOf;
using testing::FaultySystemCalls;
using testing::TempDir;

// Counts the reads of the disk; a write can be cut short after `partial`
// bytes, failing on the rest.
class CountingCalls : public FaultySystemCalls {
 public:
  ssize_t PRead(int fd, void* bytes, std::size_t count, off_t offset) override {
    ++reads;
    return FaultySystemCalls::PRead(fd, bytes, count, offset);
  }
  ssize_t PWrite(int fd, const void* bytes, std::size_t count, off_t offset) override {
    if (cut_next_write) {
      cut_next_write = false;
      FaultySystemCalls::PWrite(fd, bytes, count / 2, offset);
      FailNext(Call::kPWrite, EIO);
      return static_cast<ssize_t>(count / 2);
    }
    return FaultySystemCalls::PWrite(fd, bytes, count, offset);
  }
  int reads = 0;
  bool cut_next_write = false;
};

EntryRecord Check(int number, double amount) {
  EntryRecord entry;
  entry.type = 'C';
  entry.month = 3;
  entry.day = 4;
  entry.year = 85;
  entry.check_number = static_cast<std::int16_t>(number);
  entry.amount = amount;
  return entry;
}

// A check file of `entries` checks numbered 1 up, each of its number's amount.
std::string CheckFile(int entries) {
  AccountHeader header;
  header.next_record = static_cast<std::int16_t>(entries + 2);
  EntryBytes bytes = EncodeHeader(header, 0);
  std::string file(bytes.begin(), bytes.end());
  for (int i = 1; i <= entries; ++i) {
    bytes = EncodeEntry(Check(i, i));
    file.append(bytes.begin(), bytes.end());
  }
  return file;
}

// The reads of the disk a scan of a file of `bytes` makes: one a stretch.
int StretchesOf(std::size_t bytes) {
  return static_cast<int>((bytes + ReadWindow::kStretchBytes - 1) / ReadWindow::kStretchBytes);
}

class MemoryReadsTest : public ::testing::Test {
 protected:
  MemoryReadsTest()
      : calls_(std::make_shared<CountingCalls>()),
        disk_(Drives{dir_.path(), {}}, calls_),
        files_(disk_) {}

  TempDir dir_;
  std::shared_ptr<CountingCalls> calls_;
  Disk disk_;
  DataFiles files_;
};

TEST_F(MemoryReadsTest, OneReadOfTheDiskServesEveryEntryOfAStretch) {
  const std::string file = CheckFile(3000);
  dir_.Write("check1.dat", file);
  files_.OpenAccountFiles();
  int before = calls_->reads;
  for (int record = 2; record <= 3001; ++record) {
    files_.ReadEntry(record);
    ASSERT_EQ(files_.current_entry.check_number, record - 1);
  }
  ASSERT_GT(StretchesOf(file.size()), 1);
  EXPECT_EQ(calls_->reads - before, StretchesOf(file.size()));
  files_.ReadEntry(5000);  // past the end: zeros, as from the disk, and no read
  EXPECT_EQ(files_.current_entry.type, '\0');
  EXPECT_EQ(calls_->reads - before, StretchesOf(file.size()));

  // The header comes from the disk each time it is read.
  files_.OpenAccountFiles();
  EXPECT_EQ(calls_->reads - before, StretchesOf(file.size()) + 1);
}

// Whole entries, a last one cut short and records past the end read from
// the copy as they read from the disk.
TEST_F(MemoryReadsTest, ALastRecordCutShortReadsWithZerosAfterItsBytes) {
  std::string file = CheckFile(3);
  file.resize(file.size() - 46 + 20);  // record 4 keeps 20 of its bytes
  dir_.Write("check1.dat", file);
  files_.OpenAccountFiles();
  for (int record : {3, 4, 5, 2}) {
    SCOPED_TRACE(record);
    std::string expected = file.size() > std::size_t(record - 1) * 46
                               ? file.substr(std::size_t(record - 1) * 46, 46)
                               : std::string();
    expected.resize(46, '\0');
    EntryBytes read = files_.ReadEntryBytes(record);
    EXPECT_EQ(std::string(read.begin(), read.end()), expected);
  }
  files_.ReadEntry(3);
  EXPECT_EQ(files_.current_entry.check_number, 2);
  EXPECT_EQ(files_.current_entry.amount, 2);
}

TEST_F(MemoryReadsTest, WritesReachTheDiskAtOnceAndShowInLaterReads) {
  dir_.Write("check1.dat", CheckFile(3));
  files_.OpenAccountFiles();
  files_.ReadEntry(2);

  files_.current_entry = Check(77, 12.5);
  files_.WriteEntry(3);
  std::string on_disk = dir_.Read("check1.dat");
  EntryBytes written = EncodeEntry(Check(77, 12.5));
  EXPECT_EQ(on_disk.substr(2 * 46, 46), std::string(written.begin(), written.end()));

  files_.AppendEntry();  // record 5, past the end of the copy
  files_.current_entry = Check(99, 1);
  files_.WriteEntry(8);  // beyond it: records 6 and 7 are zeros, as on the disk
  EXPECT_EQ(dir_.Read("check1.dat").size(), 8u * 46);
  files_.ReadEntry(3);
  EXPECT_EQ(files_.current_entry.check_number, 77);
  files_.ReadEntry(5);
  EXPECT_EQ(files_.current_entry.check_number, 77);
  files_.ReadEntry(6);
  EXPECT_EQ(files_.current_entry.type, '\0');
  files_.ReadEntry(8);
  EXPECT_EQ(files_.current_entry.check_number, 99);
}

TEST_F(MemoryReadsTest, AFailingReadRaisesAtTheReadThatNeedsTheCopy) {
  dir_.Write("check1.dat", CheckFile(5));
  files_.OpenAccountFiles();
  for (int errno_value : {EIO, ENXIO}) {
    calls_->FailNext(Call::kPRead, errno_value);
    EXPECT_EQ(ErrorOf([&] { files_.ReadEntry(4); }), ErrorCodeForErrno(errno_value));
  }
  // Tried again, the read takes the copy and gives the entry.
  files_.ReadEntry(4);
  EXPECT_EQ(files_.current_entry.check_number, 3);
}

TEST_F(MemoryReadsTest, AWriteCutShortLeavesReadsWithWhatTheDiskHolds) {
  dir_.Write("check1.dat", CheckFile(5));
  files_.OpenAccountFiles();
  files_.ReadEntry(2);  // the copy is taken

  calls_->cut_next_write = true;
  files_.current_entry = Check(500, 500);
  EXPECT_EQ(ErrorOf([&] { files_.WriteEntry(3); }), err::kDeviceIo);
  std::string on_disk = dir_.Read("check1.dat").substr(2 * 46, 46);
  EntryBytes read = files_.ReadEntryBytes(3);
  EXPECT_EQ(std::string(read.begin(), read.end()), on_disk);
}

TEST_F(MemoryReadsTest, AClosedSlotKeepsNoCopy) {
  dir_.Write("check1.dat", CheckFile(5));
  files_.OpenAccountFiles();
  files_.ReadEntry(2);
  files_.CloseAll();
  dir_.Write("check1.dat", CheckFile(0) + std::string(46, 'x'));
  files_.OpenAccountFiles();
  EXPECT_EQ(files_.ReadEntryBytes(2)[0], 'x');
}

// However large the file, each entry read takes at most one read of the
// disk, and a scan one a stretch.
TEST_F(MemoryReadsTest, TheLargestFileAndALargerOneAreReadAStretchAtATime) {
  std::string file = CheckFile(32766);  // NextRecord 32767, the highest
  dir_.Write("check1.dat", file);
  files_.OpenAccountFiles();
  int before = calls_->reads;
  for (int record = 2; record <= 32767; ++record) {
    files_.ReadEntry(record);
    ASSERT_EQ(files_.current_entry.check_number, record - 1);
  }
  EXPECT_EQ(calls_->reads - before, StretchesOf(file.size()));

  files_.CloseAll();
  const int records = 40000;  // past what a 16-bit record number reaches
  file.resize(static_cast<std::size_t>(records) * 46, 'y');
  dir_.Write("check1.dat", file);
  files_.OpenAccountFiles();
  before = calls_->reads;
  files_.ReadEntry(30001);
  EXPECT_EQ(files_.current_entry.check_number, 30000);
  EXPECT_EQ(files_.ReadEntryBytes(records)[0], 'y');
  EXPECT_EQ(files_.ReadEntryBytes(records + 1)[0], 0);
  EXPECT_EQ(calls_->reads - before, 2);
}

}  // namespace
}  // namespace tw
