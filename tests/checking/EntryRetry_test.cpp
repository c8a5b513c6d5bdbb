// A save whose write fails with a drive not ready is retried after a key:
// the entry is written once and counts once in the balance.

#include <gtest/gtest.h>

#include <cerrno>

#include "checking/EntryKeys.h"
#include "console/KeyNotation.h"
#include "records/FaultySystemCalls.h"
#include "shell/Menus.h"

namespace tw::test {
namespace {

// Real system calls, except that the first write at one byte offset fails.
class FailingWriteAt : public tw::testing::FaultySystemCalls {
 public:
  explicit FailingWriteAt(off_t offset) : offset_(offset) {}
  ssize_t PWrite(int fd, const void* bytes, std::size_t count, off_t offset) override {
    if (offset == offset_ && !failed_) {
      failed_ = true;
      return -ENXIO;
    }
    return FaultySystemCalls::PWrite(fd, bytes, count, offset);
  }

 private:
  off_t offset_;
  bool failed_ = false;
};

Drives CurrentDriveOnly(const std::filesystem::path& dir) {
  Drives drives;
  drives.current = dir;
  return drives;
}

// The program on a disk whose system calls are given.
struct FaultyScenario {
  explicit FaultyScenario(std::shared_ptr<SystemCalls> calls)
      : disk(CurrentDriveOnly(dir.path()), std::move(calls)),
        clock("01-15-1985"),
        s(console, printer, clock, program_start, disk, dir.path().string()) {}
  TempDir dir;
  Disk disk;
  HeadlessConsole console;
  RecordingPrinter printer;
  Clock clock;
  FakeProgramStart program_start;
  Session s;
};

TEST(EntryRetry, AFailedWriteIsRetriedAndCountsOnce) {
  struct Case {
    const char* what;
    off_t offset;
  } cases[] = {{"entry", 46}, {"header", 0}};
  for (const Case& c : cases) {
    FaultyScenario sc(std::make_shared<FailingWriteAt>(c.offset));
    StartDataFiles(sc.dir.path());
    AddEntries(sc.dir.path() / "check1.dat", {}, 20);
    // The deposit, then a key at "DRIVE DOOR OPEN".
    QueueKeyScript(sc.console, ParseKeyNotation("1{Enter}" + Type("D") + ShortForm{}.Keys() + "x"));
    try {
      RunProgram(sc.s, Destination::kCheckingMenu);
    } catch (const KeysExhausted&) {
    }
    Scenario reader;  // reads the files back through the fixture's helpers
    std::filesystem::copy_file(sc.dir.path() / "check1.dat", reader.File("check1.dat"));
    const AccountHeader header = reader.Header("check1.dat");
    EXPECT_EQ(header.next_record, 3) << c.what;
    EXPECT_EQ(header.balance, 120.0) << c.what;
    EXPECT_EQ(reader.Entry("check1.dat", 1).amount, 100.0) << c.what;
    EXPECT_EQ(reader.Bytes("check1.dat").size(), 2u * 46) << c.what;
    // Back on the next form after the retry.
    EXPECT_EQ(sc.console.screen().TextAt(12, 47, 57), "$    120.00") << c.what;
  }
}

}  // namespace
}  // namespace tw::test
