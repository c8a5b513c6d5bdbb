// The sorts and the pack copy the file they replace to a backup first; a
// backup that cannot be made stops them before anything changes, and their
// backups never push out the last one taken before new data files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "store/Backups.h"
#include "support/FaultySystemCalls.h"
#include "utilities/SortFixture.h"

namespace tw::test {
namespace {

// Out of order, with a deleted entry: every one of the three rewrites it.
std::vector<EntryRecord> Unsorted(char type) {
  return {MakeEntry(type, 5, 1, 85, 10, "may", 1, 3), MakeEntry('Z', 4, 1, 85, 10, "deleted"),
          MakeEntry(type, 3, 1, 85, 10, "march", 1, 2)};
}

struct Rewrite {
  const char* choice;
  const char* file;
  char type;
  BackupReason reason;
};

const Rewrite kRewrites[] = {
    {"1", "INVEST.DAT", 'P', BackupReason::kSort},
    {"2", "check1.dat", 'C', BackupReason::kSort},
    {"3", "unpaid.dat", 'U', BackupReason::kPack},
};

TEST(SortBackups, TheOldFileIsKeptInABackupBeforeTheNewOneTakesItsPlace) {
  for (const Rewrite& r : kRewrites) {
    Scenario sc;
    StartDataFiles(sc.dir.path());
    AddEntries(sc.File(r.file), Unsorted(r.type));
    const std::vector<std::uint8_t> before = sc.Bytes(r.file);
    OpenUtilities(sc);
    sc.Type(std::string(r.choice) + "{Enter}");
    sc.Run();
    ASSERT_TRUE(ShowsUtilitiesMenu(sc)) << r.file;
    ASSERT_EQ(RemarksOf(sc, r.file), (std::vector<std::string>{"march", "may"})) << r.file;

    std::vector<Backup> backups = sc.disk.backups().List(sc.dir.path());
    ASSERT_EQ(backups.size(), 1u) << r.file;
    EXPECT_EQ(backups[0].reason, r.reason) << r.file;
    EXPECT_EQ(backups[0].files, std::vector<std::string>{r.file});
    // An absolute path stands for itself.
    EXPECT_EQ(sc.Bytes((backups[0].folder / r.file).string()), before) << r.file;
  }
}

TEST(SortBackups, AFileTheSortLeavesAsItWasIsNotBackedUp) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  AddEntries(sc.File("INVEST.DAT"),
             {MakeEntry('P', 1, 1, 85, 10, "a"), MakeEntry('P', 1, 2, 85, 10, "b")});
  const std::vector<std::uint8_t> before = sc.Bytes("INVEST.DAT");
  OpenUtilities(sc);
  sc.Type("1{Enter}");
  sc.Run();
  ASSERT_TRUE(ShowsUtilitiesMenu(sc));
  EXPECT_EQ(sc.Bytes("INVEST.DAT"), before);
  EXPECT_TRUE(sc.disk.backups().List(sc.dir.path()).empty());
}

// Whichever step of the backup fails, the handler's message for its error
// shows, the old file is untouched, no work file or part of a backup is
// left, and the handler's key leads to the main menu.
TEST(SortBackups, ABackupThatFailsChangesNothing) {
  struct Fault {
    const char* what;
    testing::Call call;
    int errno_value;
    const char* message;
  } faults[] = {
      {"backup folder on a read-only disk", testing::Call::kMkdir, EROFS, "WRITE PROTECTED DISK"},
      {"copy onto a full disk", testing::Call::kPWrite, ENOSPC, "DISK FULL"},
      {"copy flushed with an i/o error", testing::Call::kFSync, EIO, "TOO MANY FILES,BAD PATH,I/O"},
  };
  for (const Rewrite& r : kRewrites) {
    for (const Fault& f : faults) {
      const std::string what = std::string(r.file) + ": " + f.what;
      auto calls = std::make_shared<testing::FaultySystemCalls>();
      Scenario sc({}, "01-15-1985", calls);
      StartDataFiles(sc.dir.path());
      AddEntries(sc.File(r.file), Unsorted(r.type));
      const std::vector<std::uint8_t> before = sc.Bytes(r.file);
      const std::string state = sc.state.path().string();
      // The fault waits for the backup: the folder's first directory, or
      // the copy of the file into it.
      calls->before_open = [&, armed = false](const std::string& path) mutable {
        if (armed || !path.starts_with(state) || !path.ends_with(r.file)) return;
        armed = true;
        if (f.call != testing::Call::kMkdir) calls->FailNext(f.call, f.errno_value);
      };
      OpenUtilities(sc);
      sc.Run();
      ASSERT_TRUE(ShowsUtilitiesMenu(sc)) << what;
      // The sort makes no directory of its own: the first is the backup's.
      if (f.call == testing::Call::kMkdir) calls->FailNext(f.call, f.errno_value);
      sc.Type(std::string(r.choice) + "{Enter}");
      sc.Run(Destination::kUtilitiesMenu);
      EXPECT_EQ(sc.Text(9, 30, static_cast<int>(std::string(f.message).size())), f.message) << what;
      EXPECT_EQ(sc.Bytes(r.file), before) << what;
      EXPECT_FALSE(sc.dir.Names().contains("SORT.DAT")) << what;
      EXPECT_TRUE(sc.disk.backups().List(sc.dir.path()).empty()) << what;
      sc.Type(" ");
      sc.Run(Destination::kMainMenu);
      EXPECT_TRUE(sc.Shows("SELECT A PROGRAM:")) << what;
      EXPECT_EQ(sc.Bytes(r.file), before) << what;
    }
  }
}

// Something planted among the backups (a link out of them, a FIFO where
// the backup is built) stops the sort before it changes anything: the
// message says what it is and where, and it is left as it was.
TEST(SortBackups, WhatIsNotTheProgramsAmongTheBackupsStopsTheSortAndIsNamed) {
  const struct {
    const char* name;
    const char* kind;
  } cases[] = {{"2000-01-01T00-00-00.000-sort", "A LINK"}, {"building.part", "A FIFO"}};
  for (const auto& c : cases) {
    Scenario sc;
    TempDir outside;
    outside.Write("check1.dat", "precious");
    StartDataFiles(sc.dir.path());
    AddEntries(sc.File("check1.dat"), Unsorted('C'));
    const std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
    OpenUtilities(sc);
    sc.Type("2{Enter}");
    sc.Run();
    ASSERT_TRUE(ShowsUtilitiesMenu(sc)) << c.name;
    const std::filesystem::path home = sc.disk.backups().FolderOf(sc.dir.path());
    const std::filesystem::path planted = home / c.name;
    if (std::string(c.kind) == "A LINK")
      std::filesystem::create_directory_symlink(outside.path(), planted);
    else
      ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0);
    AddEntries(sc.File("check1.dat"), Unsorted('C'));
    const std::vector<std::uint8_t> unsorted = sc.Bytes("check1.dat");
    ASSERT_NE(unsorted, before);

    sc.Type("2{Enter}");
    sc.Run(Destination::kUtilitiesMenu);
    const std::string message = "LEFT ALONE IN THE BACKUPS: " + std::string(c.kind);
    EXPECT_EQ(sc.Text(9, 30, static_cast<int>(message.size()) + 1), message + " ") << c.name;
    // As much of its path as fits the row.
    std::string row = sc.Row(10).substr(29);
    row.erase(row.find_last_not_of(std::string(" \0", 2)) + 1);
    EXPECT_TRUE(row.ends_with(c.name)) << row;
    EXPECT_TRUE((home.filename().string() + "/" + c.name).ends_with(row)) << row;
    EXPECT_EQ(sc.Bytes("check1.dat"), unsorted) << c.name;
    EXPECT_FALSE(sc.dir.Names().contains("SORT.DAT")) << c.name;
    EXPECT_EQ(outside.Names(), std::set<std::string>{"check1.dat"}) << c.name;
    EXPECT_EQ(outside.Read("check1.dat"), "precious") << c.name;
    EXPECT_EQ(sc.disk.backups().List(sc.dir.path()).size(), 1u) << c.name;
    sc.Type(" ");
    sc.Run(Destination::kMainMenu);
    EXPECT_TRUE(sc.Shows("SELECT A PROGRAM:")) << c.name;
  }
}

// New data files, then more packs than the backups kept: the newest ten
// packs stay, and with them the backup taken before the new data files.
TEST(SortBackups, PacksNeverPushOutTheLastBackupBeforeNewDataFiles) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  AddEntries(sc.File("check1.dat"), {MakeEntry('C', 1, 1, 85, 10, "old", 1, 1)});
  OpenUtilities(sc);
  sc.Type("8{Enter}y{Enter}");
  sc.Run();
  ASSERT_TRUE(ShowsUtilitiesMenu(sc));
  AddEntries(sc.File("unpaid.dat"), Unsorted('U'));
  const int packs = kBackupsKept + 2;
  for (int i = 0; i < packs; ++i) sc.Type("3{Enter}");
  sc.Run();
  ASSERT_TRUE(ShowsUtilitiesMenu(sc));

  std::vector<Backup> backups = sc.disk.backups().List(sc.dir.path());
  std::vector<BackupReason> reasons;
  for (const Backup& b : backups) reasons.push_back(b.reason);
  std::vector<BackupReason> expected(kBackupsKept + 1, BackupReason::kPack);
  expected[0] = BackupReason::kNewDataFiles;
  EXPECT_EQ(reasons, expected);
  ASSERT_FALSE(backups.empty());
  EXPECT_TRUE(backups[0].files.size() > 1);  // the whole data set, not one file
}

}  // namespace
}  // namespace tw::test
