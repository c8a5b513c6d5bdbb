// The save lock: a save and the readers of its data set keep out of each
// other's way while readers share it, every save holds it at each of its
// writes, and a reader refuses what a kill left unfinished.

#include "store/SaveLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "store/DataFiles.h"
#include "store/DirectoryLock.h"
#include "store/ErrorOf.h"
#include "store/NewFiles.h"
#include "store/Rollback.h"
#include "store/Save.h"
#include "store/SaveFixture.h"
#include "support/FaultySystemCalls.h"
#include "support/Locks.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::ReaderLetIn;
using testing::ErrorOf;
using testing::TempDir;

// A wait that is over at once: the lock is had at the first try or not at all.
bool NoWait() {
  return false;
}

enum class Side { kSave, kReader };

SaveLock Take(Side side, const fs::path& dir, const LockWait& wait = NoWait) {
  return side == Side::kSave ? SaveLock::ForSave(dir, wait) : SaveLock::ForReading(dir, wait);
}

TEST(SaveLock, ASaveAndAReaderKeepOutOfEachOthersWayAndReadersShare) {
  const struct {
    Side first, second;
    bool together;
  } cases[] = {
      {Side::kReader, Side::kReader, true},
      {Side::kSave, Side::kReader, false},
      {Side::kReader, Side::kSave, false},
  };
  TempDir dir;
  for (const auto& c : cases) {
    {
      SaveLock first = Take(c.first, dir.path());
      ASSERT_TRUE(first.held());
      if (c.together)
        EXPECT_TRUE(Take(c.second, dir.path()).held());
      else
        EXPECT_EQ(ErrorOf([&] { Take(c.second, dir.path()); }), err::kDiskNotReady);
    }
    // The first let go: the second is let in at once.
    EXPECT_TRUE(Take(c.second, dir.path()).held());
  }
  EXPECT_TRUE(dir.Names().empty());  // the lock leaves no file
}

TEST(SaveLock, EachSideWaitsWhileTheOtherHoldsItAndIsLetInWhenItLetsGo) {
  for (Side waiting : {Side::kReader, Side::kSave}) {
    TempDir dir;
    SaveLock holder = Take(waiting == Side::kSave ? Side::kReader : Side::kSave, dir.path());
    int waits = 0;
    // The holder is done at the third wait.
    SaveLock had = Take(waiting, dir.path(), [&] {
      if (++waits == 3) holder = SaveLock();
      return true;
    });
    EXPECT_TRUE(had.held());
    EXPECT_EQ(waits, 3);
  }
}

TEST(SaveLock, AReaderGivesUpNamingTheProgramThatSaves) {
  TempDir dir;
  DirectoryLocks program;
  program.HoldHome(dir.path());
  SaveLock save = SaveLock::ForSave(dir.path());
  try {
    SaveLock::ForReading(dir.path(), NoWait);
    ADD_FAILURE() << "let in";
  } catch (const DeviceError& error) {
    EXPECT_EQ(error.code(), err::kDiskNotReady);
    EXPECT_EQ(std::string(error.what()),
              dir.path().string() + ": a save by " + test::OwnProgramName() + " (process " +
                  std::to_string(getpid()) + ") has not ended after 5 seconds");
  }
  // The directory lock alone, held all along by the program, keeps no reader out.
  save = SaveLock();
  EXPECT_TRUE(ReaderLetIn(dir.path()));
}

TEST(SaveLock, EverySaveHoldsItAtEachOfItsWritesAndLetsGoAtItsEnd) {
  struct Change {
    std::string name;
    std::function<void(DataFiles&)> run;
  };
  std::vector<Change> changes;
  for (const testing::SaveKind& kind : testing::SaveKinds())
    changes.push_back({kind.name, [kind](DataFiles& f) { SaveWhole(f, [&] { kind.writes(f); }); }});
  // A new data set takes the old one's place file by file.
  changes.push_back({"new data set", [](DataFiles& f) { StartNewDataSet(f); }});
  for (const Change& change : changes) {
    TempDir dir;
    testing::WriteDataSet(dir);
    auto calls = std::make_shared<testing::FaultySystemCalls>();
    Disk disk(Drives{dir.path(), {}}, calls);
    DataFiles files(disk);
    files.OpenAccountFiles();
    int steps = 0, let_in = 0;
    auto step = [&] {
      ++steps;
      let_in += ReaderLetIn(dir.path());
    };
    calls->before_write = [&](const std::string&, off_t) { step(); };
    calls->before_rename = [&](const std::string&, const std::string&) { step(); };
    change.run(files);
    EXPECT_GT(steps, 0) << change.name;
    EXPECT_EQ(let_in, 0) << change.name;
    EXPECT_TRUE(ReaderLetIn(dir.path())) << change.name;
  }
}

TEST(SaveLock, AReaderRefusesWhatAKillLeftUnfinishedAndNamesTheWayOut) {
  const struct {
    std::string name;
    bool folder;
    std::string message;
  } cases[] = {
      {kRollbackFile, false,
       ": a save was cut short (rollback.twr is there); starting tallywix on the directory "
       "undoes it"},
      {"ROLLBACK.TWR", false, ": a save was cut short"},
      {kNewSetReady, true,
       ": new data files were being put in place (newset.ready is there); starting tallywix on "
       "the directory finishes that"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    testing::WriteDataSet(dir);
    if (c.folder)
      fs::create_directory(dir / c.name);
    else
      dir.Write(c.name, "");
    auto calls = MakeRealSystemCalls();
    bool read = false;
    try {
      ReadBetweenSaves(*calls, dir.path(), NoWait, [&] { read = true; });
      ADD_FAILURE() << c.name;
    } catch (const DeviceError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(dir.path().string() + c.message, 0), 0u)
          << error.what();
    }
    EXPECT_FALSE(read) << c.name;
  }
  // Nothing unfinished, and a new set still being made leaves the old one whole.
  TempDir dir;
  testing::WriteDataSet(dir);
  fs::create_directory(dir / kNewSetFolder);
  bool read = false;
  ReadBetweenSaves(*MakeRealSystemCalls(), dir.path(), NoWait, [&] { read = true; });
  EXPECT_TRUE(read);
}

}  // namespace
}  // namespace tw
