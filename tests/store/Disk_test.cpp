/*
 * Checks how a Disk turns data file names into paths and opens, reads, writes, deletes and renames
 * the files behind them. The tests build a Drives value, mostly over a fresh TempDir, hand it to a
 * Disk, and then often look into the directory itself for the names and bytes left there, so that
 * the result does not rest on the Disk's own answer. Refusals are compared as error codes: ErrorOf
 * runs the call and yields the code. Record contents pass through two text helpers that work on
 * whole records.
 */
#include "store/Disk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <functional>
#include <set>

#include "store/ErrorOf.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using testing::ErrorOf;
using testing::TempDir;

// The buffer starts as question marks, so a byte that Read left alone shows up as '?' and cannot
// pass for one of the zeros expected past the end of a file.
std::string RecordText(RandomFile& file, int record) {
  std::string bytes(file.record_length(), '?');
  file.Read(record, reinterpret_cast<std::uint8_t*>(bytes.data()));
  return bytes;
}

// No length goes with the pointer, so the text must be as long as the file's record: callers pass
// 4 characters to files of length 4 and 46 to the file of length 46.
void WriteRecordText(RandomFile& file, int record, const std::string& text) {
  file.Write(record, reinterpret_cast<const std::uint8_t*>(text.data()));
}

TEST(Drives, LettersComeFromTheSettingsRelativeToTheStartDirectory) {
  // The four settings belong to A, B, C and D in that order. A relative one is joined to the start
  // directory, while the absolute /srv/c is kept as given.
  Drives drives = Drives::FromSettings("/home/data", "/start", {"floppy", "", "/srv/c", ""});

  EXPECT_EQ(drives.current, "/home/data");
  EXPECT_EQ(drives.letters[0], std::filesystem::path("/start/floppy"));
  EXPECT_FALSE(drives.letters[1].has_value());
  EXPECT_EQ(drives.letters[2], std::filesystem::path("/srv/c"));
  EXPECT_FALSE(drives.letters[3].has_value());  // empty: not set
  Disk disk(drives);
  // Either case of a letter will do. E lies beyond the four settings and has no drive, just as the
  // empty B has none.
  EXPECT_TRUE(disk.HasDrive('a'));
  EXPECT_TRUE(disk.HasDrive('C'));
  EXPECT_FALSE(disk.HasDrive('B'));
  EXPECT_FALSE(disk.HasDrive('E'));
}

TEST(Drives, ANameWithADriveLetterLivesInThatDrivesDirectory) {
  TempDir current, b;
  Drives drives{current.path(), {}};
  drives.letters[1] = b.path();
  // C names nothing on the disk and D names a plain file, while A stays unset: an unset letter and
  // a letter set to an unusable path give different errors below.
  drives.letters[2] = current / "no-such-dir";
  drives.letters[3] = current / "plain-file";
  current.Write("plain-file", "x");
  Disk disk(drives);

  // Opening alone creates the file. The letter chooses the directory and is no part of the name on
  // disk.
  disk.OpenRandom("b:check1.dat", 46);
  EXPECT_TRUE(std::filesystem::exists(b / "check1.dat"));
  EXPECT_FALSE(std::filesystem::exists(current / "check1.dat"));

  EXPECT_EQ(ErrorOf([&] { disk.OpenRandom("A:check1.dat", 46); }), err::kDeviceUnavailable);
  EXPECT_EQ(ErrorOf([&] { disk.OpenRandom("E:check1.dat", 46); }), err::kDeviceUnavailable);
  // A directory that is missing, or is no directory, is an empty drive.
  EXPECT_EQ(ErrorOf([&] { disk.OpenRandom("C:check1.dat", 46); }), err::kDiskNotReady);
  EXPECT_EQ(ErrorOf([&] { disk.OpenText("D:account.tw"); }), err::kDiskNotReady);
  EXPECT_EQ(ErrorOf([&] { disk.WriteText("C:account.tw", {"x"}); }), err::kDiskNotReady);
  // B itself is usable here, so the error comes from the empty name after the colon.
  EXPECT_EQ(ErrorOf([&] { disk.OpenRandom("B:", 46); }), err::kBadFileName);
}

TEST(RandomFiles, RecordsLieAtFixedOffsetsAndReadZerosPastTheEnd) {
  TempDir dir;
  Disk disk(Drives{dir.path(), {}});
  auto file = disk.OpenRandom("names.dat", 4);
  EXPECT_EQ(file->record_count(), 0);  // a missing file is created empty
  EXPECT_EQ(dir.Read("names.dat"), "");
  EXPECT_EQ(RecordText(*file, 1), std::string(4, '\0'));

  // Record n starts at byte (n - 1) * 4, so record 3 goes to byte 8 of a file still empty. Record
  // 2 is left as a gap of four zeros, and the 12 bytes count as 3 records.
  WriteRecordText(*file, 3, "cccc");
  WriteRecordText(*file, 1, "aaaa");
  // Written at once: the bytes are in the file while it stays open.
  EXPECT_EQ(dir.Read("names.dat"), std::string("aaaa") + std::string(4, '\0') + "cccc");
  EXPECT_EQ(file->record_count(), 3);
  EXPECT_EQ(RecordText(*file, 3), "cccc");
  // Record 9 would start at byte 32, past the 12 bytes there are; that reads as zeros and is no
  // error.
  EXPECT_EQ(RecordText(*file, 9), std::string(4, '\0'));
}

TEST(RandomFiles, APartLastRecordIsPaddedWithZeros) {
  TempDir dir;
  // Six bytes at length 4 are one whole record and two bytes over. The count rounds up to 2, so
  // the part record can still be reached by number.
  dir.Write("short.dat", "abcdef");
  Disk disk(Drives{dir.path(), {}});
  auto file = disk.OpenRandom("short.dat", 4);
  EXPECT_EQ(file->record_count(), 2);
  EXPECT_EQ(RecordText(*file, 2), std::string("ef\0\0", 4));
}

TEST(RandomFiles, RecordNumbersOutsideTheFileRangeAreBad) {
  TempDir dir;
  Disk disk(Drives{dir.path(), {}});
  auto file = disk.OpenRandom("x.dat", 46);
  // Numbering starts at 1, so 0 is already out. 16777216 is 2 to the 24th, and 2147483647 times 46
  // no longer fits a 32-bit offset.
  for (int record : {0, -1, -32768, 16777216, 2147483647}) {
    EXPECT_EQ(ErrorOf([&] { RecordText(*file, record); }), err::kBadRecordNumber) << record;
    EXPECT_EQ(ErrorOf([&] { WriteRecordText(*file, record, std::string(46, 'x')); }),
              err::kBadRecordNumber)
        << record;
  }
  // A refused write must not lengthen the file, not even by a gap of zeros.
  EXPECT_EQ(dir.Read("x.dat"), "");
}

TEST(RandomFiles, AReadOnlyOpenNeverCreates) {
  TempDir dir;
  Disk disk(Drives{dir.path(), {}});
  EXPECT_EQ(ErrorOf([&] { disk.OpenRandomReadOnly("gone.dat", 46); }), err::kFileNotFound);
  EXPECT_TRUE(dir.Names().empty());
}

// Only a regular file at a data file's name is opened, for reading or
// writing: a pipe, a directory or a link (whatever it points at) is a bad
// file name, and nothing behind it is created or written.
TEST(RandomFiles, AnythingButARegularFileAtTheNameIsABadFileName) {
  struct Case {
    const char* what;
    std::function<void(const TempDir& dir, const TempDir& outside)> make;
  } cases[] = {
      {"pipe", [](auto& dir, auto&) { ASSERT_EQ(mkfifo((dir / "check1.dat").c_str(), 0600), 0); }},
      {"directory",
       [](auto& dir, auto&) { std::filesystem::create_directory(dir / "check1.dat"); }},
      {"link to a file",
       [](auto& dir, auto& outside) {
         std::filesystem::create_symlink(outside / "victim", dir / "check1.dat");
       }},
      {"link to nothing",
       [](auto& dir, auto& outside) {
         // An ordinary creating open follows such a link and makes the file it points at, here one
         // outside the data directory.
         std::filesystem::create_symlink(outside / "missing", dir / "check1.dat");
       }},
      {"link to a link",
       [](auto& dir, auto& outside) {
         std::filesystem::create_symlink(outside / "victim", outside / "hop");
         std::filesystem::create_symlink(outside / "hop", dir / "check1.dat");
       }},
  };
  for (const Case& c : cases) {
    TempDir dir, outside;
    // The victim is exactly one record long, so its size gives no reason to refuse it; what counts
    // is the link in front of it.
    outside.Write("victim", std::string(46, 'v'));
    c.make(dir, outside);
    // Taken after make(), because the link to a link adds "hop" to the outside directory itself.
    const std::set<std::string> outside_names = outside.Names();
    Disk disk(Drives{dir.path(), {}});
    EXPECT_EQ(ErrorOf([&] { disk.OpenRandom("check1.dat", 46); }), err::kBadFileName) << c.what;
    // The other spelling has to meet the same obstacle, not miss it and create a CHECK1.DAT beside
    // it.
    EXPECT_EQ(ErrorOf([&] { disk.OpenRandom("CHECK1.DAT", 46, Reads::kEntriesFromMemory); }),
              err::kBadFileName)
        << c.what;
    EXPECT_EQ(ErrorOf([&] { disk.OpenRandomReadOnly("check1.dat", 46); }), err::kBadFileName)
        << c.what;
    EXPECT_EQ(outside.Read("victim"), std::string(46, 'v')) << c.what;
    EXPECT_EQ(outside.Names(), outside_names) << c.what;
  }
}

// A link to a directory is a directory: data directories and drive
// letters may be links.
TEST(RandomFiles, ALinkedDirectoryHoldsDataFilesAsAnyDirectoryDoes) {
  TempDir real, links;
  std::filesystem::create_directory_symlink(real.path(), links / "home");
  std::filesystem::create_directory_symlink(real.path(), links / "b");
  Drives drives{links / "home", {}};
  drives.letters[1] = links / "b";
  Disk disk(drives);
  // Both links lead to the same real directory, so the file opened by plain name and the one
  // opened through B end up side by side in it.
  WriteRecordText(*disk.OpenRandom("check1.dat", 4), 1, "home");
  WriteRecordText(*disk.OpenRandom("B:group1.dat", 4), 1, "on b");
  EXPECT_EQ(real.Read("check1.dat"), "home");
  EXPECT_EQ(RecordText(*disk.OpenRandomReadOnly("b:GROUP1.DAT", 4), 1), "on b");
}

TEST(CaseInsensitiveNames, AnExistingFileIsFoundWhateverItsCase) {
  TempDir dir;
  dir.Write("CHECK1.DAT", "old disk");
  Disk disk(Drives{dir.path(), {}});
  // Resolve answers with the name as it stands on disk, not as it was asked for.
  EXPECT_EQ(disk.Resolve("check1.dat"), dir / "CHECK1.DAT");
  EXPECT_TRUE(disk.Exists("Check1.Dat"));
  auto file = disk.OpenRandom("check1.dat", 8);
  EXPECT_EQ(RecordText(*file, 1), "old disk");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"CHECK1.DAT"}));
}

TEST(CaseInsensitiveNames, ANewFileTakesTheNameAsSpelled) {
  TempDir dir;
  Disk disk(Drives{dir.path(), {}});
  disk.OpenRandom("GROUP1.dat", 20);
  disk.OpenRandom("group1.dat", 20);  // the same file
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"GROUP1.dat"}));
}

TEST(CaseInsensitiveNames, AmongSeveralSpellingsTheExactOneWinsElseTheFirst) {
  TempDir dir;
  for (const char* name : {"invest.dat", "INVEST.DAT", "Invest.Dat"}) dir.Write(name, name);
  Disk disk(Drives{dir.path(), {}});
  EXPECT_EQ(disk.Resolve("Invest.Dat"), dir / "Invest.Dat");
  // No file is spelled "invest.DAT", so byte order decides: capitals sort before small letters,
  // which puts INVEST.DAT ahead of Invest.Dat and invest.dat.
  EXPECT_EQ(disk.Resolve("invest.DAT"), dir / "INVEST.DAT");  // first in byte order
}

TEST(DeleteAndRename, DeleteRemovesEverySpellingAndMissingIsNotFound) {
  TempDir dir;
  for (const char* name : {"CHAIN.tw", "chain.TW", "other.tw"}) dir.Write(name, "");
  Disk disk(Drives{dir.path(), {}});
  // Neither file is spelled this way, and both go. Were one left, the name would still be found
  // after its deletion.
  disk.Delete("Chain.tw");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"other.tw"}));
  EXPECT_EQ(ErrorOf([&] { disk.Delete("CHAIN.tw"); }), err::kFileNotFound);
}

TEST(DeleteAndRename, PatternsMatchWhateverTheCase) {
  TempDir dir;
  // The last two names are near misses: "dat" has no dot, and "x.data" goes on after the part that
  // matches, so the pattern has to cover the whole name.
  for (const char* name : {"check1.dat", "GROUP1.DAT", "INVEST.DAT", "account.tw", "CONFIG.TW",
                           "notes.txt", "dat", "x.data"})
    dir.Write(name, "");
  std::filesystem::create_directory(dir / "keep.dat");  // directories stay
  Disk disk(Drives{dir.path(), {}});
  disk.DeletePattern("*.dat");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"account.tw", "CONFIG.TW", "notes.txt", "dat",
                                                "x.data", "keep.dat"}));
  disk.DeletePattern("*.TW");
  disk.DeletePattern("*.none");  // nothing matches: nothing happens
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"notes.txt", "dat", "x.data", "keep.dat"}));
}

TEST(DeleteAndRename, ARenameReplacesTheTargetAndLeavesNoCaseTwins) {
  TempDir dir;
  dir.Write("SORT.DAT", "sorted");
  dir.Write("check1.dat", "old");
  dir.Write("CHECK1.DAT", "older");
  Disk disk(Drives{dir.path(), {}});
  // The source is found as SORT.DAT and takes the exact target name. CHECK1.DAT must go as well,
  // or two files would answer to one name.
  disk.Rename("sort.dat", "check1.dat");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"check1.dat"}));
  EXPECT_EQ(dir.Read("check1.dat"), "sorted");
}

TEST(DeleteAndRename, ARenameOntoAnotherSpellingKeepsTheFoundName) {
  TempDir dir;
  dir.Write("SORT.DAT", "sorted");
  dir.Write("UNPAID.DAT", "old");
  Disk disk(Drives{dir.path(), {}});
  // The target exists under one other spelling, and that spelling is kept: the new contents appear
  // as UNPAID.DAT, not unpaid.dat.
  disk.Rename("SORT.DAT", "unpaid.dat");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"UNPAID.DAT"}));
  EXPECT_EQ(dir.Read("UNPAID.DAT"), "sorted");
  EXPECT_EQ(ErrorOf([&] { disk.Rename("SORT.DAT", "unpaid.dat"); }), err::kFileNotFound);
}

TEST(DeleteAndRename, ATextFileRewriteReplacesEverySpelling) {
  TempDir dir;
  dir.Write("ACCOUNT.TW", "old\r\n");
  dir.Write("Account.tw", "older\r\n");
  Disk disk(Drives{dir.path(), {}});
  // No exact match exists, so the first in byte order, ACCOUNT.TW, keeps its name and gets the new
  // text, and Account.tw is removed. The line is given bare and gains its CR LF on the way out.
  disk.WriteText("account.tw", {"new"});
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"ACCOUNT.TW"}));
  EXPECT_EQ(dir.Read("ACCOUNT.TW"), "new\r\n");
}

}  // namespace
}  // namespace tw
