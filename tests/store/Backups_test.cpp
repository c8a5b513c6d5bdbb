// Backups before destructive utilities: plain copies in a folder per data
// directory, the newest ten kept with the last one before new data files,
// and a failing backup that leaves nothing half made.

#include "store/Backups.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>

#include "store/Disk.h"
#include "store/ErrnoMapping.h"
#include "store/ErrorOf.h"
#include "support/FaultySystemCalls.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using testing::Call;
using testing::ErrorOf;
using testing::FaultySystemCalls;
using testing::TempDir;

std::vector<BackupReason> Reasons(const std::vector<Backup>& backups) {
  std::vector<BackupReason> reasons;
  for (const auto& b : backups) reasons.push_back(b.reason);
  return reasons;
}

TEST(Backups, APlainCopyOfTheFilesNamedByWhatItPrecedes) {
  TempDir data, state;
  data.Write("check1.dat", std::string(92, 'c'));
  data.Write("account.tw", "House\r\n");
  Backups backups(state / "backups", MakeRealSystemCalls());
  fs::path folder = backups.Make(data.path(), {"check1.dat", "account.tw"}, BackupReason::kSort);

  EXPECT_EQ(folder.parent_path(), backups.FolderOf(data.path()));
  EXPECT_TRUE(folder.filename().string().ends_with(".000-sort")) << folder;
  EXPECT_EQ(ReadFile(folder / "check1.dat"), std::string(92, 'c'));
  EXPECT_EQ(ReadFile(folder / "account.tw"), "House\r\n");
  EXPECT_EQ(ReadFile(folder.parent_path() / "directory.txt"), data.path().string() + "\n");
  std::vector<Backup> list = backups.List(data.path());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].folder, folder);
  EXPECT_EQ(list[0].files, (std::vector<std::string>{"account.tw", "check1.dat"}));
  // The data directory is only read.
  EXPECT_EQ(data.Names(), (std::set<std::string>{"account.tw", "check1.dat"}));
}

TEST(Backups, OneFolderPerDataDirectory) {
  TempDir one, two, state;
  fs::create_directory(one / "tallywix");
  fs::create_directory(two / "tallywix");
  Backups backups(state.path(), MakeRealSystemCalls());
  EXPECT_NE(backups.FolderOf(one / "tallywix"), backups.FolderOf(two / "tallywix"));
  // The same directory by another way is the same folder.
  fs::create_directory_symlink(one / "tallywix", two / "link");
  EXPECT_EQ(backups.FolderOf(two / "link"), backups.FolderOf(one / "tallywix"));
  EXPECT_EQ(backups.FolderOf(one / "tallywix" / "." / ".." / "tallywix"),
            backups.FolderOf(one / "tallywix"));
  EXPECT_TRUE(backups.FolderOf(one / "tallywix").filename().string().starts_with("tallywix-"));
}

TEST(Backups, TheNewestTenAreKeptAndTheLastBeforeNewDataFiles) {
  TempDir data, state;
  data.Write("check1.dat", "x");
  Backups backups(state.path(), MakeRealSystemCalls());
  auto make = [&](BackupReason reason, int times) {
    for (int i = 0; i < times; ++i) backups.Make(data.path(), {"check1.dat"}, reason);
  };
  make(BackupReason::kNewDataFiles, 1);
  make(BackupReason::kSort, 3);
  make(BackupReason::kNewDataFiles, 1);  // the last one before new data files
  make(BackupReason::kPack, 20);
  std::vector<Backup> list = backups.List(data.path());
  ASSERT_EQ(list.size(), static_cast<std::size_t>(kBackupsKept + 1));
  std::vector<BackupReason> expected(kBackupsKept + 1, BackupReason::kPack);
  expected[0] = BackupReason::kNewDataFiles;
  EXPECT_EQ(Reasons(list), expected);
  // Oldest first, and each name apart from the others.
  for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1].folder, list[i].folder);

  // A new data files backup of its own lets the one before go.
  make(BackupReason::kNewDataFiles, 1);
  list = backups.List(data.path());
  ASSERT_EQ(list.size(), static_cast<std::size_t>(kBackupsKept));
  EXPECT_EQ(list.back().reason, BackupReason::kNewDataFiles);
  EXPECT_EQ(list.front().reason, BackupReason::kPack);
}

// Every regular file under `dir` with its bytes, and every folder, link
// and other thing by its kind; links are not followed.
std::map<std::string, std::string> TreeOf(const fs::path& dir) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = entry.path().lexically_relative(dir).string();
    tree[name] = entry.is_symlink()        ? "link to " + fs::read_symlink(entry.path()).string()
                 : entry.is_regular_file() ? ReadFile(entry.path())
                 : entry.is_directory()    ? "folder"
                                           : "other";
  }
  return tree;
}

// Whatever step fails, the error is the one of its call, no part of the new
// backup stays, and the backups made before are whole.
TEST(Backups, AFailingBackupLeavesNothingHalfMade) {
  enum At { kFolder, kSource, kCopy };  // the fault comes at the call after that open
  struct Case {
    const char* what;
    At at;
    Call call;
    int errno_value;
    int code;
  } cases[] = {
      {"disk full", kCopy, Call::kPWrite, ENOSPC, 61},
      {"quota on close", kCopy, Call::kClose, EDQUOT, 61},
      {"not kept", kCopy, Call::kFSync, EIO, 57},
      {"no right to the copy", kSource, Call::kOpen, EACCES, 70},
      {"i/o on read", kSource, Call::kPRead, EIO, 57},
      {"write protected", kFolder, Call::kMkdir, EROFS, 70},
      {"missing way", kFolder, Call::kMkdir, ENOENT, 64},  // never a silent "not found"
      {"not renamed into place", kFolder, Call::kRename, EIO, 57},
  };
  for (const Case& c : cases) {
    TempDir data, state;
    data.Write("check1.dat", std::string(46, 'c'));
    data.Write("INVEST.DAT", std::string(46, 'i'));
    auto calls = std::make_shared<FaultySystemCalls>();
    Backups backups(state / "backups", calls);
    fs::path before = backups.Make(data.path(), {"check1.dat"}, BackupReason::kSort);
    // The fault comes once the new backup is under way: at its first
    // folder made or its rename into place, or at the copy of its second
    // file.
    bool armed = false;
    calls->before_open = [&](const std::string& path) {
      bool copy = path.starts_with(state.path().string());
      if (armed || !path.ends_with("INVEST.DAT") || copy != (c.at == kCopy)) return;
      armed = true;
      calls->FailNext(c.call, c.errno_value);
    };
    if (c.at == kFolder) calls->FailNext(c.call, c.errno_value);
    int error = ErrorOf([&] {
      backups.Make(data.path(), {"check1.dat", "INVEST.DAT"}, BackupReason::kPack);
    });
    EXPECT_EQ(error, c.code) << c.what;
    std::vector<Backup> list = backups.List(data.path());
    ASSERT_EQ(list.size(), 1u) << c.what;
    EXPECT_EQ(list[0].folder, before) << c.what;
    EXPECT_EQ(TreeOf(before.parent_path()).size(), 3u) << c.what;  // with the note
    EXPECT_EQ(ReadFile(before / "check1.dat"), std::string(46, 'c')) << c.what;
    EXPECT_EQ(data.Names(), (std::set<std::string>{"INVEST.DAT", "check1.dat"})) << c.what;
    EXPECT_EQ(data.Read("INVEST.DAT"), std::string(46, 'i')) << c.what;
  }
}

// Something at one of the backups' own names that the program did not make
// there, most of them leading out of the backups: the next backup refuses
// before it makes or removes anything, names it, and leaves it and what it
// leads to as they were.
TEST(Backups, WhatIsNotTheProgramsAtItsNamesIsLeftAloneAndNamed) {
  const std::string oldest = "2000-01-01T00-00-00.000-sort";
  // Each plants its thing in the data directory's folder of backups, `home`,
  // and returns where it is.
  using Plant = std::function<fs::path(const fs::path& home, const fs::path& outside)>;
  auto link_at = [](std::string name) -> Plant {
    return [name](const fs::path& home, const fs::path& outside) {
      fs::create_directory_symlink(outside, home / name);
      return home / name;
    };
  };
  struct Case {
    const char* what;
    Plant plant;
    std::size_t listed;  // of the ten backups there before
  } cases[] = {
      {"a link at a backup's name", link_at(oldest), 10},
      {"a link at the work folder", link_at("building.part"), 10},
      {"a link at the folder of an old backup being removed", link_at("removing.part"), 10},
      {"a link in the backup to go next",
       [](const fs::path& home, const fs::path& outside) {
         std::set<fs::path> folders(fs::directory_iterator(home), {});
         const fs::path link = *folders.begin() / "check1.dat";
         fs::remove(link);
         fs::create_symlink(outside / "check1.dat", link);
         return link;
       },
       10},
      {"a FIFO at a backup's name",
       [&](const fs::path& home, const fs::path&) {
         EXPECT_EQ(mkfifo((home / oldest).c_str(), 0600), 0);
         return home / oldest;
       },
       10},
      {"a file where the work folder belongs",
       [](const fs::path& home, const fs::path&) {
         std::ofstream(home / "building.part") << "mine";
         return home / "building.part";
       },
       10},
      {"a link at the folder of the data directory's backups",
       [](const fs::path& home, const fs::path& outside) {
         fs::rename(home, outside / "moved");
         fs::create_directory_symlink(outside / "moved", home);
         return home;
       },
       0},
  };
  for (const Case& c : cases) {
    TempDir data, state, outside;
    data.Write("check1.dat", std::string(46, 'c'));
    outside.Write("check1.dat", "precious");
    Backups backups(state / "backups", MakeRealSystemCalls());
    for (int i = 0; i < kBackupsKept; ++i)
      backups.Make(data.path(), {"check1.dat"}, BackupReason::kSort);
    const fs::path home = backups.FolderOf(data.path());
    const fs::path planted = c.plant(home, outside.path());
    const auto outside_before = TreeOf(outside.path());
    const auto home_before = TreeOf(home);
    std::string message;
    try {
      backups.Make(data.path(), {"check1.dat"}, BackupReason::kSort);
    } catch (const DeviceError& e) {
      EXPECT_EQ(e.code(), err::kBadFileName) << c.what;
      message = e.what();
    }
    EXPECT_NE(message.find(planted.string() + " is a"), std::string::npos)
        << c.what << ": " << message;
    EXPECT_NE(message.find("left alone"), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(TreeOf(outside.path()), outside_before) << c.what;
    EXPECT_EQ(TreeOf(home), home_before) << c.what;
    EXPECT_EQ(backups.List(data.path()).size(), c.listed) << c.what;
  }
}

TEST(Backups, WithoutARootEveryBackupFails) {
  TempDir data;
  data.Write("check1.dat", "x");
  Backups backups("", MakeRealSystemCalls());
  EXPECT_EQ(ErrorOf([&] { backups.Make(data.path(), {"check1.dat"}, BackupReason::kSort); }),
            err::kBadFileName);
  EXPECT_TRUE(backups.List(data.path()).empty());
}

TEST(Backups, TheDiskBacksUpWhatThePatternsMatchOnADrive) {
  TempDir current, b, state;
  b.Write("CHECK1.DAT", "1");
  b.Write("account.tw", "a");
  b.Write("letter.txt", "keep");
  fs::create_directory(b / "sub.dat");  // a directory is no data file
  Drives drives{current.path(), {}};
  drives.letters[1] = b.path();
  Disk disk(drives);
  disk.set_backups_root(state.path());
  disk.BackUp("B:", {"*.dat", "*.tw"}, BackupReason::kNewDataFiles);
  std::vector<Backup> list = disk.backups().List(b.path());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].files, (std::vector<std::string>{"CHECK1.DAT", "account.tw"}));
  EXPECT_TRUE(disk.backups().List(current.path()).empty());
  // Nothing matching: nothing to keep, no backup.
  disk.BackUp("", {"*.dat"}, BackupReason::kSort);
  EXPECT_TRUE(disk.backups().List(current.path()).empty());
}

}  // namespace
}  // namespace tw
