// The files of a new data set hold only their header, byte for byte as the
// program has always written them.

#include "store/NewFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "store/ErrorOf.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using testing::ErrorOf;
using testing::TempDir;

// NextNameRecord 3, then blanks.
const std::string kEmptyNamesFile = std::string("\x03\x00", 2) + std::string(18, ' ');

// NextRecord 2 and, where the file carries one, the marker 278; zeros
// everywhere else.
std::string EmptyEntryFile(bool marker) {
  // The header is one 46-byte record, and starting from zeros means only the nonzero bytes need
  // setting below.
  std::string bytes(46, '\0');
  // Numbers are stored low byte first: the 2 sits at offset 1 and its high byte, at offset 2,
  // stays zero.
  bytes[1] = 0x02;
  if (marker) {
    // 278 is 0x0116, so 0x16 (22) comes first and 0x01 (256) after it.
    bytes[9] = 0x16;
    bytes[10] = 0x01;
  }
  return bytes;
}

// The members are built in the order they are declared: the disk needs the directory's path and
// the data files need the disk, so dir_, disk_ and files_ must keep this order.
class NewFilesTest : public ::testing::Test {
 protected:
  NewFilesTest() : disk_(Drives{dir_.path(), {}}), files_(disk_) {}

  TempDir dir_;
  Disk disk_;
  DataFiles files_;
};

TEST_F(NewFilesTest, EachOperationMakesItsFilesWithOnlyTheirHeaders) {
  const struct {
    const char* what;
    std::function<void(DataFiles&)> start;
    std::map<std::string, std::string> made;
  } cases[] = {
      {"account 1",
       [](DataFiles& f) { StartAccountFiles(f, 1); },
       {{"GROUP1.dat", kEmptyNamesFile}, {"check1.dat", EmptyEntryFile(true)}}},
      {"account 10",
       [](DataFiles& f) { StartAccountFiles(f, 10); },
       {{"GROUP10.dat", kEmptyNamesFile}, {"check10.dat", EmptyEntryFile(true)}}},
      {"investments",
       StartInvestFiles,
       {{"INVCAT.DAT", kEmptyNamesFile}, {"INVEST.DAT", EmptyEntryFile(true)}}},
      {"unpaid bills", StartUnpaidFile, {{"unpaid.dat", EmptyEntryFile(false)}}},
  };
  // Each case gets a directory of its own, so files made by one start can't show up in the names
  // checked for the next.
  for (const auto& c : cases) {
    TempDir dir;
    Disk disk(Drives{dir.path(), {}});
    DataFiles files(disk);
    c.start(files);
    std::set<std::string> names;
    for (const auto& [name, bytes] : c.made) {
      names.insert(name);
      EXPECT_EQ(dir.Read(name), bytes) << c.what << ": " << name;
    }
    // Comparing the whole set of names also catches a file made beyond those listed.
    EXPECT_EQ(dir.Names(), names) << c.what;
  }
}

TEST_F(NewFilesTest, TheFilesOpenAsAnEmptyAccountAndEmptyInvestments) {
  StartAccountFiles(files_, 1);
  StartUnpaidFile(files_);
  StartInvestFiles(files_);
  // Each open loads its header into the same `header` field, so the values are checked before the
  // next open replaces them.
  files_.OpenAccountFiles();
  EXPECT_EQ(files_.header.next_record, kFirstEntryRecord);
  EXPECT_EQ(files_.next_name_record, kFirstNameRecord);
  EXPECT_EQ(files_.header.balance, 0.0);
  files_.OpenUnpaidFile();
  EXPECT_EQ(files_.header.next_record, kFirstEntryRecord);
  files_.OpenInvestFiles();
  EXPECT_EQ(files_.header.next_record, kFirstEntryRecord);
  EXPECT_EQ(files_.next_name_record, kFirstNameRecord);
}

TEST_F(NewFilesTest, AStartReplacesTheHeaderOfAFileUnderAnySpelling) {
  // The old file is exactly one record long, and its name differs from check2.dat only in case. A
  // start that ignored the existing spelling would leave a second file beside it.
  dir_.Write("CHECK2.DAT", std::string(46, 'x'));
  StartAccountFiles(files_, 2);
  EXPECT_EQ(dir_.Names(), (std::set<std::string>{"CHECK2.DAT", "GROUP2.dat"}));
  EXPECT_EQ(dir_.Read("CHECK2.DAT"), EmptyEntryFile(true));
}

TEST_F(NewFilesTest, ANewSetClosesTheSlotsAndReplacesEveryDataAndSettingsFile) {
  StartAccountFiles(files_, 1);
  files_.OpenAccountFiles();
  // 92 bytes are two records; the comparison with a 46-byte header below shows that the second one
  // is gone.
  dir_.Write("CHECK2.DAT", std::string(92, 'x'));
  dir_.Write("notes.DAT", "old");
  dir_.Write("account.tw", "One\r\n");
  dir_.Write("letter.txt", "keep me");

  StartNewDataSet(files_);
  EXPECT_EQ(files_.slot1_name(), "");
  EXPECT_EQ(files_.slot2_name(), "");
  // With the slots closed, reading a name raises an error instead of returning data from the
  // earlier set.
  EXPECT_EQ(ErrorOf([&] { files_.ReadName(2); }), err::kBadFileNumber);
  std::set<std::string> expected = {"letter.txt", "CHECK2.DAT", kHistoryFile};
  // check2.dat is skipped because that file is already expected as CHECK2.DAT.
  for (const std::string& name : DataSetNames())
    if (name != "check2.dat") expected.insert(name);
  EXPECT_EQ(dir_.Names(), expected);
  // A file of the set under another spelling keeps its spelling.
  EXPECT_EQ(dir_.Read("CHECK2.DAT"), EmptyEntryFile(true));
  EXPECT_EQ(dir_.Read("GROUP7.dat"), kEmptyNamesFile);
  EXPECT_EQ(dir_.Read("unpaid.dat"), EmptyEntryFile(false));
}

TEST_F(NewFilesTest, TheFilesGoToTheDataDrive) {
  TempDir b;
  Drives drives{dir_.path(), {}};
  // Index 1 is drive B:. Index 0, drive A:, is left without a directory for the failing starts
  // below.
  drives.letters[1] = b.path();
  Disk disk(drives);
  DataFiles files(disk);
  files.data_drive = "B:";
  StartUnpaidFile(files);
  EXPECT_EQ(b.Read("unpaid.dat"), EmptyEntryFile(false));
  EXPECT_TRUE(dir_.Names().empty());

  // A drive letter with no directory: the error of the open, and no file.
  files.data_drive = "A:";
  EXPECT_EQ(ErrorOf([&] { StartInvestFiles(files); }), err::kDeviceUnavailable);
  EXPECT_EQ(ErrorOf([&] { StartNewDataSet(files); }), err::kDeviceUnavailable);
  // B: still holds just the file from the first start, so neither failed start fell back to the
  // drive used before.
  EXPECT_EQ(b.Names(), (std::set<std::string>{"unpaid.dat"}));
}

}  // namespace
}  // namespace tw
