// Nothing a sort meets can lose or damage the file being sorted: a failing
// read, write, flush or rename of the disk, a header that counts more
// entries than the file holds, or too little memory each end in the
// handler's message with the old file byte for byte and no SORT.DAT left
// behind; a link planted at SORT.DAT is left alone and refuses the sort. A reader of the data set
// is kept out while the new file takes the old one's place.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "support/FaultySystemCalls.h"
#include "support/Locks.h"
#include "support/Sanitizers.h"
#include "utilities/SortFixture.h"

namespace tw::test {
namespace {

using tw::testing::Call;
using tw::testing::FaultySystemCalls;

// The seam with one more fault: the read that takes the copy of a whole
// file (any read longer than one record) fails once.
class FaultyDisk : public FaultySystemCalls {
 public:
  ssize_t PRead(int fd, void* bytes, std::size_t count, off_t offset) override {
    if (fail_bulk_read && count > 46) {
      fail_bulk_read = false;
      return -EIO;
    }
    return FaultySystemCalls::PRead(fd, bytes, count, offset);
  }
  bool fail_bulk_read = false;
};

std::vector<EntryRecord> Unsorted() {
  return {MakeEntry('C', 5, 1, 85, 10, "may", 1, 3), MakeEntry('Z', 4, 1, 85, 10, "deleted"),
          MakeEntry('D', 3, 1, 85, 10, "march")};
}

// At the utilities menu with the unsorted check file; the keys stop there.
void AtTheMenu(Scenario& sc) {
  StartDataFiles(sc.dir.path());
  AddEntries(sc.File("check1.dat"), Unsorted());
  OpenUtilities(sc);
  sc.Run();
  ASSERT_TRUE(ShowsUtilitiesMenu(sc));
}

TEST(SortFaults, AFailureBeforeTheNewFileTakesItsPlaceLeavesTheOldFile) {
  const struct {
    const char* what;
    Call call;
    int errno_value;
    const char* message;
  } cases[] = {
      {"read", Call::kPRead, EIO, "TOO MANY FILES,BAD PATH,I/O"},
      {"create", Call::kOpen, EACCES, "WRITE PROTECTED DISK"},
      {"write", Call::kPWrite, ENOSPC, "DISK FULL"},
      {"flush", Call::kFSync, EIO, "TOO MANY FILES,BAD PATH,I/O"},
      {"rename", Call::kRename, EROFS, "WRITE PROTECTED DISK"},
  };
  for (const auto& c : cases) {
    auto calls = std::make_shared<FaultyDisk>();
    Scenario sc({}, "01-15-1985", calls);
    calls->SpareFilesUnder(sc.state.path().string());  // the faults are the data drive's
    AtTheMenu(sc);
    const std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
    // The files in their slots as the sort opens them, so its next calls
    // are its own.
    sc.s.files.OpenAccountFiles();
    if (c.call == Call::kPRead)
      calls->fail_bulk_read = true;
    else
      calls->FailNext(c.call, c.errno_value);
    sc.Type("2{Enter}");
    sc.Run(Destination::kUtilitiesMenu);
    EXPECT_EQ(sc.Text(9, 30, 27).substr(0, std::string(c.message).size()), c.message) << c.what;
    EXPECT_EQ(sc.Bytes("check1.dat"), before) << c.what;
    EXPECT_FALSE(sc.dir.Names().contains("SORT.DAT")) << c.what;
  }
}

TEST(SortFaults, ADriveNotReadyIsRetriedAfterAKeyAndTheSortCompletes) {
  for (Call call : {Call::kPWrite, Call::kFSync, Call::kRename, Call::kSyncDirectory}) {
    auto calls = std::make_shared<FaultyDisk>();
    Scenario sc({}, "01-15-1985", calls);
    calls->SpareFilesUnder(sc.state.path().string());  // the faults are the data drive's
    AtTheMenu(sc);
    calls->FailNext(call, ENXIO);
    // "DRIVE DOOR OPEN" takes the key; a menu choice "x" would be refused.
    sc.Type("2{Enter}x");
    sc.Run(Destination::kUtilitiesMenu);
    EXPECT_NE(sc.Row(25).find("Esc"), std::string::npos);
    EXPECT_EQ(sc.Row(25).find("DATA ERROR"), std::string::npos);
    EXPECT_TRUE(ShowsUtilitiesMenu(sc));
    EXPECT_EQ(RemarksOf(sc, "check1.dat"), (std::vector<std::string>{"march", "may"}));
    EXPECT_EQ(sc.dir.Names().count("SORT.DAT"), 0u);
  }
}

TEST(SortFaults, NoReaderIsLetInWhileTheNewFileTakesTheOldOnesPlace) {
  auto calls = std::make_shared<FaultyDisk>();
  Scenario sc({}, "01-15-1985", calls);
  AtTheMenu(sc);
  std::vector<bool> let_in;
  calls->before_rename = [&](const std::string&, const std::string& to) {
    if (to.ends_with("check1.dat")) let_in.push_back(ReaderLetIn(sc.dir.path()));
  };
  sc.Type("2{Enter}");
  sc.Run(Destination::kUtilitiesMenu);
  EXPECT_EQ(let_in, std::vector<bool>{false});
  EXPECT_EQ(RemarksOf(sc, "check1.dat"), (std::vector<std::string>{"march", "may"}));
  EXPECT_TRUE(ReaderLetIn(sc.dir.path()));
}

// Links at the work file's name are not the program's: the start tells of
// each, the sort is refused, and the links and what they point at stay.
TEST(SortFaults, ALinkPlantedAtTheWorkFileIsLeftAloneAndNeverWrittenThrough) {
  Scenario sc;
  TempDir elsewhere;
  elsewhere.Write("precious", "not to be written");
  std::filesystem::create_symlink(elsewhere / "precious", sc.File("SORT.DAT"));
  std::filesystem::create_symlink(elsewhere / "new", sc.File("sort.dat"));
  StartDataFiles(sc.dir.path());
  AddEntries(sc.File("check1.dat"), Unsorted());
  const std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
  std::vector<std::string> told;
  sc.console.set_on_dump([&](const HeadlessConsole&) {
    told.push_back(sc.Text(9, 30, 30) + "|" + sc.Text(10, 30, 17));
  });
  SkipBanner(sc);
  sc.Type("{Dump} {Dump} 3{Enter}2{Enter}");
  sc.Run();
  EXPECT_EQ(told, (std::vector<std::string>{"NOT THE PROGRAM'S, LEFT ALONE:|SORT.DAT (a link)",
                                            "NOT THE PROGRAM'S, LEFT ALONE:|sort.dat (a link)"}));
  EXPECT_EQ(sc.Text(9, 30, 18), "BAD PATH/FILE NAME");
  EXPECT_EQ(elsewhere.Read("precious"), "not to be written");
  EXPECT_EQ(elsewhere.Names(), (std::set<std::string>{"precious"}));
  EXPECT_TRUE(std::filesystem::is_symlink(sc.File("SORT.DAT")));
  EXPECT_TRUE(std::filesystem::is_symlink(sc.File("sort.dat")));
  EXPECT_EQ(sc.Bytes("check1.dat"), before);
}

TEST(SortFaults, AHeaderCountingPastTheEndIsABadRecordAndChangesNothing) {
  for (int cut : {46, 1}) {  // the last entry missing, or only its last byte
    Scenario sc;
    StartDataFiles(sc.dir.path());
    AddEntries(sc.File("INVEST.DAT"), Unsorted());
    std::filesystem::resize_file(sc.File("INVEST.DAT"), 4 * 46 - cut);
    const std::vector<std::uint8_t> before = sc.Bytes("INVEST.DAT");
    OpenUtilities(sc);
    sc.Type("1{Enter}");
    sc.Run();
    if (cut == 46) {
      EXPECT_EQ(sc.Text(9, 30, 27), "START DATA FILES/BAD RECORD");
      EXPECT_EQ(sc.Bytes("INVEST.DAT"), before);
    } else {
      // A last record cut short still counts as held; it is copied as it
      // reads, padded with zeros.
      EXPECT_TRUE(ShowsUtilitiesMenu(sc));
      const std::string cut_remarks = std::string("march") + std::string(19, ' ') + '\0';
      EXPECT_EQ(RemarksOf(sc, "INVEST.DAT"), (std::vector<std::string>{cut_remarks, "may"}));
    }
    EXPECT_FALSE(sc.dir.Names().contains("SORT.DAT"));
  }
}

// Every entry the 16-bit record numbers allow, in random order.
TEST(SortFaults, TheLargestFileSorts) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  std::vector<EntryRecord> entries;
  std::uint32_t state = 12345;
  for (int i = 0; i < 32765; ++i) {
    state = state * 1103515245 + 12345;
    entries.push_back(MakeEntry('P', 1 + (state >> 8) % 12, 1 + (state >> 12) % 28,
                                80 + (state >> 20) % 20, 1, std::to_string(i)));
  }
  AddEntries(sc.File("INVEST.DAT"), entries);
  EXPECT_EQ(sc.Header("INVEST.DAT").next_record, 32767);
  OpenUtilities(sc);
  sc.Type("1{Enter}");
  sc.Run();
  ASSERT_TRUE(ShowsUtilitiesMenu(sc));
  std::vector<std::string> records = RecordsOf(sc, "INVEST.DAT");
  ASSERT_EQ(records.size(), 32766u);
  std::stable_sort(entries.begin(), entries.end(), [](const EntryRecord& a, const EntryRecord& b) {
    return a.year * 10000 + a.month * 100 + a.day < b.year * 10000 + b.month * 100 + b.day;
  });
  for (std::size_t i = 0; i < entries.size(); ++i)
    ASSERT_EQ(records[i + 1], RecordText(entries[i])) << i;
}

#if !defined(TW_ADDRESS_SANITIZER)
// The address space a process of this size has in use.
rlim_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Runs in a process of its own, started afresh (the death-test style
// "threadsafe"), so that no memory freed by other tests is there to use.
[[noreturn]] void SortWithoutRoomForTheKeys() {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  std::vector<EntryRecord> entries(30000, MakeEntry('P', 1, 1, 90, 1, "same"));
  entries.front().year = 95;  // out of order
  AddEntries(sc.File("INVEST.DAT"), entries);
  const std::vector<std::uint8_t> before = sc.Bytes("INVEST.DAT");
  entries.clear();
  entries.shrink_to_fit();
  OpenUtilities(sc);
  sc.Run();
  sc.Type("1{Enter}");
  // Room for what the menus need, not for the key table (30,000 x 16 bytes).
  rlimit limit{AddressSpaceInUse() + 192 * 1024, RLIM_INFINITY};
  setrlimit(RLIMIT_AS, &limit);
  sc.Run(Destination::kUtilitiesMenu);
  limit.rlim_cur = RLIM_INFINITY;
  setrlimit(RLIMIT_AS, &limit);
  bool refused = sc.Text(9, 30, 25) == "OUT OF MEMORY, CAN'T SORT";
  bool kept = sc.Bytes("INVEST.DAT") == before && !sc.dir.Names().contains("SORT.DAT");
  std::filesystem::remove_all(sc.dir.path());  // _exit runs no destructor
  if (!refused) fprintf(stderr, "no message: the row shows \"%s\"\n", sc.Row(9).c_str());
  if (!kept) fprintf(stderr, "the file changed\n");
  _exit(refused && kept ? 0 : 1);
}

TEST(SortFaultsDeathTest, WithoutRoomForTheKeysTheSortIsRefusedAndTheFileKept) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(SortWithoutRoomForTheKeys(), ::testing::ExitedWithCode(0), "");
}
#endif

}  // namespace
}  // namespace tw::test
