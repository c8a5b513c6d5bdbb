// A work file replaces its target whole or not at all: a failure at any
// system call before the rename leaves the target byte for byte and no
// work file behind, a call again carries on, and nothing is ever written
// through, nor removed, that stood at the work file's name and is not a
// stale work file.

#include "store/WorkFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>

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

// Two records of 46 bytes with unlike letters, 92 bytes in all. The tests write other letters over
// them, so a target left half old and half new differs from both contents.
const std::string kOld = std::string(46, 'o') + std::string(46, 'p');

// Record numbers start at 1: "abc" puts 46 a's in record 1, b's in record 2 and c's in record 3.
// Records("abc") gives the 138 bytes that the finished file must then hold.
void WriteRecords(WorkFile& work, const std::string& letters) {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    std::string record(46, letters[i]);
    work.Write(static_cast<int>(i) + 1, reinterpret_cast<const std::uint8_t*>(record.data()));
  }
}

std::string Records(const std::string& letters) {
  std::string bytes;
  for (char c : letters) bytes += std::string(46, c);
  return bytes;
}

class WorkFileTest : public ::testing::Test {
 protected:
  WorkFileTest()
      : calls_(std::make_shared<FaultySystemCalls>()), disk_(Drives{dir_.path(), {}}, calls_) {
    dir_.Write("unpaid.dat", kOld);
  }

  // Members are built in the order they are declared, and disk_ takes both the path of dir_ and
  // calls_, so it must stay last. The test keeps its own hold on calls_ to arm faults on a disk
  // that already exists.
  TempDir dir_;
  std::shared_ptr<FaultySystemCalls> calls_;
  Disk disk_;
};

// "UNPAID.dat" matches neither unpaid.dat nor UNPAID.DAT exactly. The result must take the name
// UNPAID.DAT, and the other twin must be gone as well, so that one file is left.
TEST_F(WorkFileTest, TakesTheTargetsPlaceUnderTheTargetsSpelling) {
  dir_.Write("UNPAID.DAT", "a case twin");
  auto work = disk_.CreateWorkFile("SORT.DAT", 46);
  WriteRecords(*work, "abc");
  disk_.PutInPlace(*work, "UNPAID.dat");
  // Destroyed before the listing, so that whatever the destructor does to the directory is part of
  // what is checked.
  work.reset();
  EXPECT_EQ(dir_.Names(), (std::set<std::string>{"UNPAID.DAT"}));
  EXPECT_EQ(dir_.Read("UNPAID.DAT"), Records("abc"));
}

// Only record 3 is written, so records 1 and 2 must come out as 2 x 46 = 92 zero bytes ahead of
// it. Record 0 lies below the first valid number; refusing it must not spoil the PutInPlace that
// follows.
TEST_F(WorkFileTest, RecordsNeverWrittenAreZeros) {
  auto work = disk_.CreateWorkFile("SORT.DAT", 46);
  std::string record(46, 'z');
  work->Write(3, reinterpret_cast<const std::uint8_t*>(record.data()));
  EXPECT_EQ(ErrorOf([&] { work->Write(0, nullptr); }), err::kBadRecordNumber);
  disk_.PutInPlace(*work, "unpaid.dat");
  EXPECT_EQ(dir_.Read("unpaid.dat"), std::string(92, '\0') + record);
}

// The faults are armed after WriteRecords but expected from PutInPlace, so the write case relies
// on that call still having a write to make. A fault is used up by the call it hits, so the
// removal of the work file afterwards meets none.
TEST_F(WorkFileTest, AFailureBeforeTheRenameLeavesTheTargetAndNoWorkFile) {
  const struct {
    const char* what;
    Call call;
    int errno_value;
  } cases[] = {
      {"write", Call::kPWrite, ENOSPC}, {"flush", Call::kFSync, EIO}, {"close", Call::kClose, EIO},
      {"rename", Call::kRename, EROFS}, {"lookup", Call::kList, EIO},
  };
  for (const auto& c : cases) {
    dir_.Write("unpaid.dat", kOld);
    {
      auto work = disk_.CreateWorkFile("SORT.DAT", 46);
      WriteRecords(*work, "xyz");
      // The lookup of the target's spelling lists the directory only when
      // the exact spelling is missing.
      const char* target = c.call == Call::kList ? "Unpaid.dat" : "unpaid.dat";
      calls_->FailNext(c.call, c.errno_value);
      EXPECT_EQ(ErrorOf([&] { disk_.PutInPlace(*work, target); }), ErrorCodeForErrno(c.errno_value))
          << c.what;
      EXPECT_EQ(dir_.Read("unpaid.dat"), kOld) << c.what;
    }
    // The inner block has ended, so the work file's destructor has run. SORT.DAT would still be
    // listed here if a failed PutInPlace kept the destructor from removing it.
    EXPECT_EQ(dir_.Names(), (std::set<std::string>{"unpaid.dat"})) << c.what;
  }
}

// There is no second WriteRecords between the two calls, so the work file must keep its records
// through the failure. FailNext strikes once, which lets the second PutInPlace reach the end.
TEST_F(WorkFileTest, AFailedStepIsCarriedOnByTheNextCall) {
  for (Call call : {Call::kPWrite, Call::kFSync, Call::kRename, Call::kSyncDirectory}) {
    dir_.Write("unpaid.dat", kOld);
    auto work = disk_.CreateWorkFile("SORT.DAT", 46);
    WriteRecords(*work, "de");
    calls_->FailNext(call, ENXIO);
    EXPECT_EQ(ErrorOf([&] { disk_.PutInPlace(*work, "unpaid.dat"); }), err::kDiskNotReady);
    disk_.PutInPlace(*work, "unpaid.dat");
    work.reset();
    EXPECT_EQ(dir_.Read("unpaid.dat"), Records("de"));
    EXPECT_EQ(dir_.Names(), (std::set<std::string>{"unpaid.dat"}));
  }
}

// Creation must clear both spellings and leave a single new SORT.DAT. The target is then compared
// whole: exactly 46 bytes, with no stale text before or after the record.
TEST_F(WorkFileTest, AStaleWorkFileUnderAnySpellingIsReplaced) {
  dir_.Write("Sort.Dat", "stale");
  dir_.Write("SORT.DAT", "stale too");
  auto work = disk_.CreateWorkFile("SORT.DAT", 46);
  EXPECT_EQ(dir_.Names(), (std::set<std::string>{"SORT.DAT", "unpaid.dat"}));
  WriteRecords(*work, "q");
  disk_.PutInPlace(*work, "unpaid.dat");
  EXPECT_EQ(dir_.Read("unpaid.dat"), Records("q"));
  EXPECT_EQ(dir_.Names(), (std::set<std::string>{"unpaid.dat"}));
}

// What is not a file of the program's at any spelling of the name is left
// as it stands, and the work file is refused before anything changes.
TEST_F(WorkFileTest, WhatIsNotTheProgramsAtItsNameIsLeftAloneAndStopsIt) {
  TempDir elsewhere;
  elsewhere.Write("victim", "keep me");
  // Each plant makes its object at the path it is given. The dangling link is the case that a
  // check following links would miss, because x does not exist.
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> plant;
  } cases[] = {
      {"link", [&](const auto& at) { std::filesystem::create_symlink(elsewhere / "victim", at); }},
      {"dangling link",
       [&](const auto& at) { std::filesystem::create_symlink(elsewhere / "x", at); }},
      {"pipe", [](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"folder", [](const auto& at) { std::filesystem::create_directory(at); }},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.Write("unpaid.dat", kOld);
    dir.Write("SORT.DAT", "stale");
    // The object stands at sort.dat beside a plain SORT.DAT that could be replaced by itself.
    // Looking at the exact spelling alone, or removing stale files before every spelling has been
    // looked at, would fail the checks below.
    c.plant(dir / "sort.dat");
    const auto names = dir.Names();
    Disk disk(Drives{dir.path(), {}});
    EXPECT_EQ(ErrorOf([&] { disk.CreateWorkFile("SORT.DAT", 46); }), err::kBadFileName) << c.what;
    EXPECT_EQ(dir.Names(), names) << c.what;
    EXPECT_EQ(dir.Read("SORT.DAT"), "stale") << c.what;
    EXPECT_EQ(dir.Read("unpaid.dat"), kOld) << c.what;
  }
  // Writing through the first link would change victim, and creating through the dangling one
  // would make x in this folder.
  EXPECT_EQ(elsewhere.Read("victim"), "keep me");
  EXPECT_EQ(elsewhere.Names(), (std::set<std::string>{"victim"}));
}

// The fault hits the removal of the stale file, so creation must give up with the stale bytes
// intact instead of writing over them. EROFS is expected to surface as kWriteProtected.
TEST_F(WorkFileTest, AStaleWorkFileThatCannotBeRemovedStopsTheWorkFile) {
  dir_.Write("SORT.DAT", "stale");
  calls_->FailNext(Call::kUnlink, EROFS);
  EXPECT_EQ(ErrorOf([&] { disk_.CreateWorkFile("SORT.DAT", 46); }), err::kWriteProtected);
  EXPECT_EQ(dir_.Read("SORT.DAT"), "stale");
  EXPECT_EQ(dir_.Read("unpaid.dat"), kOld);
}

// A work file can go unused in two ways: destroyed without PutInPlace, or told to Remove() while
// the object lives on. In the second case the destructor runs later, with the file already gone.
TEST_F(WorkFileTest, AnUnusedWorkFileIsRemoved) {
  {
    auto work = disk_.CreateWorkFile("SORT.DAT", 46);
    WriteRecords(*work, "u");
  }
  EXPECT_EQ(dir_.Names(), (std::set<std::string>{"unpaid.dat"}));
  auto work = disk_.CreateWorkFile("SORT.DAT", 46);
  work->Remove();
  EXPECT_EQ(dir_.Names(), (std::set<std::string>{"unpaid.dat"}));
}

}  // namespace
}  // namespace tw
