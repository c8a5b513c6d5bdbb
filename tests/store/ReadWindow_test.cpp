// An entry file read through its window gives, record by record, what the
// file holds: across the edges of the window's stretches, forwards and
// backwards, after writes inside, astride and outside the window, after a
// truncate, and after a failing read of the disk, which raises its error
// at the read that needed it.

#include "store/ReadWindow.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "store/Disk.h"
#include "store/ErrnoMapping.h"
#include "store/ErrorOf.h"
#include "support/FaultySystemCalls.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using testing::Call;
using testing::ErrorOf;
using testing::FaultySystemCalls;
using testing::TempDir;

constexpr int kLength = kEntryRecordLength;
constexpr std::size_t kStretch = ReadWindow::kStretchBytes;
// The record that starts in the first stretch and ends in the second.
constexpr int kAstride = static_cast<int>(kStretch / kLength) + 1;
static_assert((kAstride - 1) * kLength < static_cast<int>(kStretch) &&
              kAstride * kLength > static_cast<int>(kStretch));

class CountingCalls : public FaultySystemCalls {
 public:
  ssize_t PRead(int fd, void* bytes, std::size_t count, off_t offset) override {
    ++reads;
    return FaultySystemCalls::PRead(fd, bytes, count, offset);
  }
  int reads = 0;
};

// Record r holds bytes that tell it and its place in it from any other.
std::string RecordBytes(int record, char salt = 'a') {
  std::string bytes(kLength, '\0');
  for (int i = 0; i < kLength; ++i) bytes[i] = static_cast<char>(record * 7 + i + salt);
  return bytes;
}

std::string FileOf(int records) {
  std::string file;
  for (int r = 1; r <= records; ++r) file += RecordBytes(r);
  return file;
}

class ReadWindowTest : public ::testing::Test {
 protected:
  ReadWindowTest()
      : calls_(std::make_shared<CountingCalls>()), disk_(Drives{dir_.path(), {}}, calls_) {}

  void Open(const std::string& bytes) {
    dir_.Write("check1.dat", bytes);
    file_ = disk_.OpenRandom("check1.dat", kLength, Reads::kEntriesFromMemory);
  }
  std::string Read(int record) {
    std::string bytes(kLength, '\0');
    file_->Read(record, reinterpret_cast<std::uint8_t*>(bytes.data()));
    return bytes;
  }
  void Write(int record, const std::string& bytes) {
    file_->Write(record, reinterpret_cast<const std::uint8_t*>(bytes.data()));
  }
  // What the disk holds for the record: its bytes, zeros past the end.
  std::string OnDisk(int record) { return RecordIn(dir_.Read("check1.dat"), record); }
  static std::string RecordIn(const std::string& file, int record) {
    std::size_t at = static_cast<std::size_t>(record - 1) * kLength;
    std::string bytes = at < file.size() ? file.substr(at, kLength) : std::string();
    bytes.resize(kLength, '\0');
    return bytes;
  }
  // Every record from 2 to `last` reads as the disk holds it, forwards and
  // backwards.
  void ExpectEveryRecordAsOnDisk(int last) {
    const std::string file = dir_.Read("check1.dat");
    for (int r = 2; r <= last; ++r) ASSERT_EQ(Read(r), RecordIn(file, r)) << "record " << r;
    for (int r = last; r >= 2; --r) ASSERT_EQ(Read(r), RecordIn(file, r)) << "record " << r;
  }

  TempDir dir_;
  std::shared_ptr<CountingCalls> calls_;
  Disk disk_;
  std::unique_ptr<RandomFile> file_;
};

TEST_F(ReadWindowTest, ScansForwardsAndBackwardsReadEachStretchOnce) {
  // Three stretches and a bit, the last record cut short.
  const int records = static_cast<int>(3 * kStretch / kLength) + 5;
  std::string file = FileOf(records);
  file.resize(file.size() - 10);
  Open(file);
  int before = calls_->reads;
  for (int r = 2; r <= records + 2; ++r) ASSERT_EQ(Read(r), RecordIn(file, r)) << "record " << r;
  EXPECT_EQ(calls_->reads - before, 4);
  before = calls_->reads;
  for (int r = records + 2; r >= 2; --r) ASSERT_EQ(Read(r), RecordIn(file, r)) << "record " << r;
  EXPECT_EQ(calls_->reads - before, 3);  // the last stretch is still held
  // The header always comes from the disk.
  before = calls_->reads;
  EXPECT_EQ(Read(1), OnDisk(1));
  EXPECT_EQ(calls_->reads - before, 1);
}

// A write lands in, astride or outside the stretch the window holds, or
// past the end of the file; every read after it gives what the disk holds.
TEST_F(ReadWindowTest, WritesInsideAndOutsideTheWindowShowInLaterReads) {
  const int records = kAstride + 40;  // the file ends in the second stretch
  struct Case {
    const char* what;
    int held;     // the record read first: the window holds its stretch
    int written;  // the record then written
  };
  const Case cases[] = {
      {"inside", 10, 20},
      {"astride the window's start", kAstride + 2, kAstride},
      {"astride the window's end", 10, kAstride},
      {"just past the stretch", 10, kAstride + 1},
      {"before the window", kAstride + 2, 5},
      {"the last record", kAstride + 2, records},
      {"past the end, in the window", kAstride + 2, records + 3},
      {"past the end, beyond the window", 10, records + 3},
      {"far past the end", kAstride + 2, static_cast<int>(3 * kStretch / kLength)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(FileOf(records));
    Read(c.held);
    Write(c.written, RecordBytes(c.written, 'Q'));
    EXPECT_EQ(Read(c.written), RecordBytes(c.written, 'Q'));
    ExpectEveryRecordAsOnDisk(c.written + 2);
  }
}

TEST_F(ReadWindowTest, ATruncateAndALaterGrowthReadAsTheDiskHoldsThem) {
  Open(FileOf(kAstride + 40));
  Read(30);
  file_->Truncate(std::int64_t{40} * kLength);
  EXPECT_EQ(Read(41), std::string(kLength, '\0'));
  Write(45, RecordBytes(45, 'Q'));  // records 41 to 44 are zeros
  ExpectEveryRecordAsOnDisk(kAstride + 42);
}

// A failing fill raises at the read that needed it, whether the window held
// another stretch or none; the next read fills it and gives the record.
TEST_F(ReadWindowTest, AFailingReadRaisesAndTheNextReadTriesAgain) {
  const Call calls[] = {Call::kPRead, Call::kFStat};
  for (Call call : calls) {
    for (int held : {0, 10}) {
      SCOPED_TRACE(::testing::Message() << "call " << static_cast<int>(call) << " held " << held);
      Open(FileOf(kAstride + 40));
      if (held) Read(held);
      calls_->FailNext(call, EIO);
      EXPECT_EQ(ErrorOf([&] { Read(kAstride + 5); }), ErrorCodeForErrno(EIO));
      EXPECT_EQ(Read(kAstride + 5), OnDisk(kAstride + 5));
      EXPECT_EQ(Read(10), OnDisk(10));
    }
  }
}

}  // namespace
}  // namespace tw
