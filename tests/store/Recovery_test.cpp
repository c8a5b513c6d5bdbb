// What a start finds at the program's work names in a data directory: what
// the program made there is finished or cleaned away; what it did not make
// (a link, a pipe, a folder where it makes a file) is left alone and told
// of, and nothing is deleted or written through it; and a rollback file is
// replayed only when it names nothing but the data set's files, within what
// they can hold.

#include "store/Recovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "store/ErrorOf.h"
#include "store/NewFiles.h"
#include "store/Rollback.h"
#include "store/SaveFixture.h"
#include "store/WorkFile.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using testing::ContentOf;
using testing::DirContent;
using testing::ErrorOf;
using testing::SaveBench;
using testing::SaveKinds;
using testing::TempDir;

struct Recovered {
  Recovery outcome;
  RecoveryNotes notes;
};

// A start on `dir`: what recovery did and what it has to tell.
Recovered Recover(const fs::path& dir) {
  Disk disk(Drives{dir, {}});
  DataFiles files(disk);
  Recovery outcome = files.RecoverUnfinishedWork();
  return {outcome, files.recovery_notes()};
}

// A directory beside the data directory with files no start may touch.
struct Outside {
  Outside() {
    dir.Write("victim.txt", "keep me");
    dir.Write("check1.dat", "not of the data set");
  }
  DirContent Content() const { return ContentOf(dir.path()); }
  TempDir dir;
};

// ----- The new data set's folders.

TEST(Recovery, WhatIsNotTheProgramsAtTheNewSetsFoldersIsLeftAloneAndTold) {
  const struct {
    const char* what;
    std::function<void(const SaveBench&, const Outside&)> plant;
    std::vector<std::string> told;
  } cases[] = {
      {"link at newset.part",
       [](const SaveBench& b, const Outside& o) {
         fs::create_directory_symlink(o.dir.path(), b.dir / kNewSetFolder);
       },
       {"newset.part (a link)"}},
      {"link at newset.ready",
       [](const SaveBench& b, const Outside& o) {
         fs::create_directory_symlink(o.dir.path(), b.dir / kNewSetReady);
       },
       {"newset.ready (a link)"}},
      {"links at both",
       [](const SaveBench& b, const Outside& o) {
         fs::create_directory_symlink(o.dir.path(), b.dir / kNewSetFolder);
         fs::create_directory_symlink(o.dir.path(), b.dir / kNewSetReady);
       },
       {"newset.ready (a link)", "newset.part (a link)"}},
      {"file at newset.ready",
       [](const SaveBench& b, const Outside&) { b.dir.Write(kNewSetReady, "a file"); },
       {"newset.ready (a file)"}},
      {"link in newset.ready",
       [](const SaveBench& b, const Outside& o) {
         fs::create_directory(b.dir / kNewSetReady);
         b.dir.Write(std::string(kNewSetReady) + "/GROUP1.dat", std::string(20, 'n'));
         fs::create_symlink(o.dir / "check1.dat", b.dir / kNewSetReady / "check1.dat");
       },
       {"newset.ready/check1.dat (a link)"}},
      {"link in newset.part",
       [](const SaveBench& b, const Outside& o) {
         fs::create_directory(b.dir / kNewSetFolder);
         fs::create_symlink(o.dir / "victim.txt", b.dir / kNewSetFolder / "check1.dat");
       },
       {"newset.part/check1.dat (a link)"}},
  };
  for (const auto& c : cases) {
    SaveBench bench;
    Outside outside;
    const DirContent before_outside = outside.Content();
    c.plant(bench, outside);
    const DirContent planted = ContentOf(bench.dir.path());
    for (int start = 1; start <= 2; ++start) {
      const Recovered found = Recover(bench.dir.path());
      // Nothing was left unfinished: the drive takes writes.
      EXPECT_EQ(found.outcome, Recovery::kNothing) << c.what;
      EXPECT_EQ(found.notes.left_alone, c.told) << c.what << ", start " << start;
      EXPECT_EQ(outside.Content(), before_outside) << c.what;
      EXPECT_EQ(ContentOf(bench.dir.path()), planted) << c.what;
    }
  }
}

TEST(Recovery, ANewSetRefusesWhatIsNotTheProgramsAtItsFoldersBeforeAnyChange) {
  for (const char* folder : {kNewSetFolder, kNewSetReady}) {
    SaveBench bench;
    Outside outside;
    const DirContent before_outside = outside.Content();
    fs::create_directory_symlink(outside.dir.path(), bench.dir / folder);
    const DirContent planted = ContentOf(bench.dir.path());
    EXPECT_EQ(ErrorOf([&] { StartNewDataSet(*bench.files); }), err::kBadFileName) << folder;
    EXPECT_EQ(ContentOf(bench.dir.path()), planted) << folder;
    EXPECT_EQ(outside.Content(), before_outside) << folder;
  }
}

// The folders the program made itself are still finished as before: a
// ready set put in place, one being made dropped.
TEST(Recovery, TheProgramsOwnNewSetFoldersAreFinished) {
  SaveBench bench;
  fs::create_directory(bench.dir / kNewSetFolder);
  bench.dir.Write(std::string(kNewSetFolder) + "/check1.dat", "half made");
  EXPECT_EQ(Recover(bench.dir.path()).outcome, Recovery::kNothing);
  EXPECT_FALSE(fs::exists(bench.dir / kNewSetFolder));

  fs::create_directory(bench.dir / kNewSetReady);
  bench.dir.Write(std::string(kNewSetReady) + "/check1.dat", "new");
  const Recovered found = Recover(bench.dir.path());
  EXPECT_EQ(found.outcome, Recovery::kFinished);
  EXPECT_TRUE(found.notes.left_alone.empty());
  EXPECT_FALSE(fs::exists(bench.dir / kNewSetReady));
  EXPECT_EQ(bench.dir.Read("check1.dat"), "new");
}

// ----- The rollback file.

// A rollback file as a save writes one, for the old state `old`.
void PlantRollback(const TempDir& dir, const std::vector<OldFile>& old) {
  dir.Write(kRollbackFile, EncodeRollback(old));
}

TEST(Recovery, ARollbackFileNamingMoreThanTheDataSetIsSetAsideAndNeverReplayed) {
  Outside outside;
  const std::string beside = "../" + outside.dir.path().filename().string();
  const std::vector<std::uint8_t> zeros(46, 0);
  const struct {
    const char* what;
    OldFile old;
    Distrust distrust;
  } cases[] = {
      {"a path outside", {beside + "/victim.txt", 46, 0, {{1, zeros}}}, Distrust::kOutsideTheSet},
      {"an absolute path",
       {(outside.dir / "victim.txt").string(), 46, 0, {}},
       Distrust::kOutsideTheSet},
      {"a data file outside", {beside + "/check1.dat", 46, 0, {}}, Distrust::kOutsideTheSet},
      {"a name of no data file", {"notes.dat", 46, 0, {}}, Distrust::kOutsideTheSet},
      {"the names file's length", {"GROUP1.dat", 46, 0, {}}, Distrust::kWrongRecordLength},
      {"the entry file's length", {"check1.dat", 20, 0, {}}, Distrust::kWrongRecordLength},
      {"a terabyte", {"check1.dat", 46, std::int64_t{1} << 40, {}}, Distrust::kBeyondCapacity},
      {"a negative length", {"check1.dat", 46, -46, {}}, Distrust::kBeyondCapacity},
      {"record 0", {"check1.dat", 46, 46, {{0, zeros}}}, Distrust::kBeyondCapacity},
      {"a record past the last", {"check1.dat", 46, 46, {{40000, {}}}}, Distrust::kBeyondCapacity},
  };
  for (const auto& c : cases) {
    SaveBench bench;
    const DirContent before = ContentOf(bench.dir.path());
    const DirContent before_outside = outside.Content();
    // The file of the data set comes first, so a replay would have begun.
    PlantRollback(bench.dir, {{"unpaid.dat", 46, 0, {}}, c.old});
    const std::string planted = bench.dir.Read(kRollbackFile);

    const Recovered found = Recover(bench.dir.path());
    EXPECT_EQ(found.outcome, Recovery::kNothing) << c.what;  // the drive takes writes
    EXPECT_EQ(found.notes.distrust, c.distrust) << c.what;
    EXPECT_EQ(found.notes.set_aside, kRefusedRollbackFile) << c.what;
    EXPECT_EQ(outside.Content(), before_outside) << c.what;
    DirContent expected = before;
    expected[kRefusedRollbackFile] = planted;
    EXPECT_EQ(ContentOf(bench.dir.path()), expected) << c.what;
    // Told once: the next start finds nothing.
    EXPECT_EQ(Recover(bench.dir.path()).notes.distrust, Distrust::kNone) << c.what;
  }
}

TEST(Recovery, ASecondRollbackFileSetAsideKeepsTheFirst) {
  SaveBench bench;
  PlantRollback(bench.dir, {{"../victim.txt", 46, 0, {}}});
  Recover(bench.dir.path());
  PlantRollback(bench.dir, {{"check1.dat", 20, 0, {}}});
  EXPECT_EQ(Recover(bench.dir.path()).notes.set_aside, std::string(kRefusedRollbackFile) + ".2");
  EXPECT_TRUE(fs::exists(bench.dir / kRefusedRollbackFile));
}

// A file longer than any the program makes (damaged, or from elsewhere)
// still has its save undone: cutting back to a length it has grows nothing.
TEST(Recovery, ALengthAFileHasAlreadyIsTrustedPastTheCapacity) {
  SaveBench bench;
  const std::int64_t long_file = 40000 * 46;
  fs::resize_file(bench.dir / "check1.dat", long_file + 46);
  PlantRollback(bench.dir, {{"check1.dat", 46, long_file, {}}});
  const Recovered found = Recover(bench.dir.path());
  EXPECT_EQ(found.outcome, Recovery::kFinished);
  EXPECT_EQ(found.notes.distrust, Distrust::kNone);
  EXPECT_EQ(fs::file_size(bench.dir / "check1.dat"), static_cast<std::uintmax_t>(long_file));
}

TEST(Recovery, WhatIsNotAFileAtTheRollbacksNameIsLeftAloneAndNeverReplayed) {
  Outside outside;
  const struct {
    const char* what;
    std::function<void(const fs::path&)> plant;
    const char* told;
  } cases[] = {
      {"folder", [](const fs::path& at) { fs::create_directory(at); }, "rollback.twr (a folder)"},
      {"pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
       "rollback.twr (a pipe)"},
      {"link to a rollback file",
       [&](const fs::path& at) {
         outside.dir.Write("planted.twr", EncodeRollback({{"check1.dat", 46, 0, {}}}));
         fs::create_symlink(outside.dir / "planted.twr", at);
       },
       "rollback.twr (a link)"},
  };
  for (const auto& c : cases) {
    SaveBench bench;
    const std::string check = bench.dir.Read("check1.dat");
    c.plant(bench.dir / kRollbackFile);
    const Recovered found = Recover(bench.dir.path());
    EXPECT_EQ(found.outcome, Recovery::kNothing) << c.what;
    EXPECT_EQ(found.notes.left_alone, std::vector<std::string>{c.told}) << c.what;
    EXPECT_EQ(bench.dir.Read("check1.dat"), check) << c.what;
    // A save cannot put its rollback file there, and says so.
    EXPECT_EQ(
        ErrorOf([&] { SaveWhole(*bench.files, [&] { SaveKinds()[0].writes(*bench.files); }); }),
        err::kBadFileName)
        << c.what;
    EXPECT_EQ(bench.dir.Read("check1.dat"), check) << c.what;
    EXPECT_TRUE(fs::exists(fs::symlink_status(bench.dir / kRollbackFile))) << c.what;
  }
  EXPECT_EQ(outside.dir.Read("victim.txt"), "keep me");
}

// ----- Work files left by a kill.

TEST(Recovery, AStartRemovesOnlyTheProgramsOwnLeftoverWorkFiles) {
  Outside outside;
  SaveBench bench;
  const DirContent data_set = ContentOf(bench.dir.path());
  for (const char* leftover : {"SORT.DAT", "sort.dat", "~account.tw.1f3a9c07.tmp",
                               "~CHAIN.tw.deadbeef.tmp", "~picture.svg.4711.0.tmp"})
    bench.dir.Write(leftover, "left by a kill");
  const std::vector<std::string> users = {"~notes.tmp", "~cafe.bad.tmp", "SORT.DAT.bak",
                                          "~account.tw.1f3a9c0.tmp", "letter.txt"};
  for (const std::string& name : users) bench.dir.Write(name, "the user's");
  fs::create_symlink(outside.dir / "victim.txt", bench.dir / "~account.tw.00000000.tmp");
  const Recovered found = Recover(bench.dir.path());
  EXPECT_EQ(found.outcome, Recovery::kNothing);
  DirContent expected = data_set;
  for (const std::string& name : users) expected[name] = "the user's";
  expected["~account.tw.00000000.tmp"] = "keep me";  // the link, read through
  EXPECT_EQ(ContentOf(bench.dir.path()), expected);
  EXPECT_TRUE(fs::is_symlink(bench.dir / "~account.tw.00000000.tmp"));
  EXPECT_EQ(outside.dir.Read("victim.txt"), "keep me");
}

TEST(Recovery, WhatIsNotTheProgramsAtTheSortsWorkFileIsToldOfAtTheStart) {
  Outside outside;
  SaveBench bench;
  fs::create_symlink(outside.dir / "victim.txt", bench.dir / kSortWorkFile);
  EXPECT_EQ(Recover(bench.dir.path()).notes.left_alone,
            std::vector<std::string>{"SORT.DAT (a link)"});
  EXPECT_TRUE(fs::is_symlink(bench.dir / kSortWorkFile));
  EXPECT_EQ(outside.dir.Read("victim.txt"), "keep me");
}

}  // namespace
}  // namespace tw
