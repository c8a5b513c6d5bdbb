// The saves of the screen programs as the user meets their failures: each
// changing system call of a save fails in turn, with a full disk, a
// write-protected one and an open drive door. The handler's message shows,
// and the files are as before the save; after the door is closed the retry
// saves once. At start-up an unfinished save is undone before anything is
// read, and one that cannot be undone is told with the reason, the drive
// then taking no writes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <set>

#include "checking/EntryKeys.h"
#include "store/NewFiles.h"
#include "store/Rollback.h"
#include "store/Save.h"
#include "support/DirContent.h"
#include "support/ScriptedCalls.h"
#include "support/UnfinishedSave.h"
#include "text/ErrorCode.h"

namespace tw::test {
namespace {

using tw::testing::ContentOf;
using tw::testing::DirContent;
using tw::testing::ScriptedCalls;
namespace fs = std::filesystem;

// Keys up to the Enter that saves; the fault is armed just before it.
struct ScreenSave {
  const char* name;
  std::string keys;        // from the main menu, without the saving Enter
  std::string after = "";  // keys once the save has run
};

std::string WithoutEnter(const std::string& keys) {
  return keys.substr(0, keys.size() - std::string("{Enter}").size());
}

std::vector<ScreenSave> ScreenSaves() {
  return {
      {"check", "1{Enter}1{Enter}" + Type("C") + WithoutEnter(FullForm{.check = "102"}.Keys())},
      {"bill", "1{Enter}1{Enter}" + Type("U") + WithoutEnter(FullForm{.flag = "M"}.Keys())},
      {"change", "1{Enter}3{Enter}C1{Enter}{Tab}{Tab}{Tab}{Tab}    45.00"},
      {"delete", "1{Enter}4{Enter}C2{Enter}Y"},
      // The check and the bill it pays, moved on a month, in two files.
      {"bill paid",
       "1{Enter}2{Enter}{Enter}" + Type("C") + WithoutEnter(FullForm{.check = "102"}.Keys())},
      {"name added", "3{Enter}5{Enter}1{Enter}Rent"},
  };
}

// A check of 40 and a deposit of 100 (balance 60) in account 1, with
// purchase groups, and a monthly bill due; the program starts as after the
// companion program.
void StartRegister(Scenario& sc) {
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("GROUP1.dat"), {"Food"});
  AddEntries(sc.File("check1.dat"),
             {MakeEntry('C', 1, 10, 85, 40, "Grocer", 1, 101), MakeEntry('D', 1, 12, 85, 100)}, 60,
             101);
  EntryRecord bill = MakeEntry('U', 1, 5, 85, 25, "Phone", 1);
  bill.tax_flag = 'M';
  AddEntries(sc.File("unpaid.dat"), {bill});
  std::ofstream(sc.File("CHAIN.tw"), std::ios::binary) << "\r\n";
}

struct Outcome {
  DirContent before, after;
  int calls = 0;  // the changing calls of the save, to the removal of its rollback file
};

// The save run without a fault.
Outcome CleanRun(const ScreenSave& save) {
  auto calls = std::make_shared<ScriptedCalls>();
  Scenario sc({}, "01-15-1985", calls);
  StartRegister(sc);
  Outcome outcome;
  sc.console.set_on_dump([&](const HeadlessConsole&) {
    outcome.before = ContentOf(sc.dir.path());
    calls->Restart();
  });
  sc.Type(save.keys + "{Dump}{Enter}");
  sc.Run();
  for (std::size_t i = 0; i < calls->log.size(); ++i)
    if (calls->log[i].call == tw::testing::Call::kUnlink &&
        calls->log[i].path.ends_with(kRollbackFile))
      outcome.calls = static_cast<int>(i) + 1;
  outcome.after = ContentOf(sc.dir.path());
  return outcome;
}

// The save run with call `n` failing with `errno_value`: the handler's
// screen and the files while it waits for its key, then the key.
struct FaultRun {
  std::string message, press;
  DirContent while_shown;
  std::unique_ptr<Scenario> sc;
};

FaultRun RunWithFault(const ScreenSave& save, int n, int errno_value) {
  auto calls = std::make_shared<ScriptedCalls>();
  FaultRun run;
  run.sc = std::make_unique<Scenario>(std::vector<DriveSetup>{}, "01-15-1985", calls);
  Scenario& sc = *run.sc;
  StartRegister(sc);
  int dumps = 0;
  sc.console.set_on_dump([&](const HeadlessConsole&) {
    if (++dumps == 1) {
      calls->Restart();
      calls->FailAt(n, errno_value);
      return;
    }
    run.message = sc.Text(9, 30, 20);
    run.press = sc.Text(11, 30, 25);
    run.while_shown = ContentOf(sc.dir.path());
  });
  sc.Type(save.keys + "{Dump}{Enter}{Dump}x");
  sc.Run();
  return run;
}

TEST(SaveFaults, EachCallOfEachSaveFailingInTurnShowsTheMessageAndChangesNothing) {
  const struct {
    int errno_value;
    const char* message;
  } faults[] = {{ENOSPC, "DISK FULL"}, {EROFS, "WRITE PROTECTED DISK"}};
  for (const ScreenSave& save : ScreenSaves()) {
    const Outcome clean = CleanRun(save);
    ASSERT_GT(clean.calls, 4) << save.name;
    ASSERT_NE(clean.after, clean.before) << save.name;
    for (const auto& fault : faults) {
      for (int n = 1; n <= clean.calls; ++n) {
        const FaultRun run = RunWithFault(save, n, fault.errno_value);
        const std::string at = std::string(save.name) + " call " + std::to_string(n);
        EXPECT_EQ(run.message, Slot(fault.message, 20)) << at;
        EXPECT_EQ(run.press, "PRESS ANY KEY TO CONTINUE") << at;
        EXPECT_EQ(run.while_shown, clean.before) << at;
        // After the key, the main menu, and the files still as they were.
        EXPECT_TRUE(run.sc->Shows("MAIN MENU")) << at;
        EXPECT_EQ(ContentOf(run.sc->dir.path()), clean.before) << at;
      }
    }
  }
}

TEST(SaveFaults, ADoorOpenAtAnyCallIsRetriedAfterTheKeyAndSavesOnce) {
  for (const ScreenSave& save : ScreenSaves()) {
    const Outcome clean = CleanRun(save);
    for (int n = 1; n <= clean.calls; ++n) {
      const FaultRun run = RunWithFault(save, n, ENXIO);
      const std::string at = std::string(save.name) + " call " + std::to_string(n);
      EXPECT_EQ(run.message, Slot("DRIVE DOOR OPEN", 20)) << at;
      EXPECT_EQ(run.while_shown, clean.before) << at;
      EXPECT_EQ(ContentOf(run.sc->dir.path()), clean.after) << at;
    }
  }
}

// A balance whose bytes decode beyond what can be written back: the save
// fails before the entry is written, with the handler's numbered line.
TEST(SaveFaults, ABalanceThatCannotBeWrittenBackStopsTheSaveBeforeTheEntry) {
  Scenario sc;
  StartRegister(sc);
  std::vector<std::uint8_t> header = sc.Bytes("check1.dat");
  header.resize(46);
  const std::uint8_t largest[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF};
  std::copy(std::begin(largest), std::end(largest), header.begin() + 21);
  WriteRecord(sc.File("check1.dat"), 1, header);
  const DirContent before = ContentOf(sc.dir.path());
  std::string line;
  sc.console.set_on_dump([&](const HeadlessConsole&) { line = sc.Text(9, 25, 35); });
  sc.Type("1{Enter}1{Enter}" + Type("C") + FullForm{.check = "102"}.Keys() + "{Dump}");
  sc.Run();
  EXPECT_EQ(line, "Error  6  has occurred in line 3222");
  DirContent after = ContentOf(sc.dir.path());
  after["CHAIN.tw"] = before.at("CHAIN.tw");
  EXPECT_EQ(after, before);
}

// The save a kill between its writes leaves unfinished.
void LeaveUnfinishedSave(const std::filesystem::path& dir) {
  tw::testing::LeaveUnfinishedSave(dir, MakeEntry('C', 1, 20, 85, 10, "Baker", 1, 102));
}

TEST(SaveFaults, StartUpUndoesAnUnfinishedSaveBeforeReadingAnything) {
  Scenario sc;
  StartRegister(sc);
  const DirContent before = ContentOf(sc.dir.path());
  LeaveUnfinishedSave(sc.dir.path());
  ASSERT_TRUE(std::filesystem::exists(sc.File(kRollbackFile)));
  bool main_menu = false;
  DirContent at_main_menu;
  sc.console.set_on_dump([&](const HeadlessConsole&) {
    main_menu = sc.Shows("MAIN MENU");
    at_main_menu = ContentOf(sc.dir.path());
  });
  // No message: the main menu; then the entry form shows the balance the
  // files agree on.
  sc.Type("{Dump}1{Enter}1{Enter}");
  sc.Run();
  EXPECT_TRUE(main_menu);
  EXPECT_EQ(at_main_menu.count("CHAIN.tw"), 0u);  // read and deleted by the start
  DirContent expected = before;
  expected.erase("CHAIN.tw");
  EXPECT_EQ(at_main_menu, expected);
  EXPECT_EQ(sc.Text(12, 47, 11), "$     60.00");
}

TEST(SaveFaults, AChangeOfDataDriveUndoesAnUnfinishedSaveThere) {
  Scenario sc({{'B', "b"}});
  StartRegister(sc);
  const std::filesystem::path b = sc.File("b");
  StartDataFiles(b);
  AddEntries(b / "check1.dat", {MakeEntry('D', 1, 12, 85, 100)}, 100);
  const DirContent before = ContentOf(b);
  LeaveUnfinishedSave(b);
  ASSERT_NE(ContentOf(b), before);
  sc.Type("5{Enter}B{Enter}");
  sc.Run();
  EXPECT_TRUE(sc.Shows("MAIN MENU"));
  EXPECT_EQ(ContentOf(b), before);
}

TEST(SaveFaults, OnAReadOnlyDriveStartUpTellsOfTheSaveItCannotUndo) {
  auto calls = std::make_shared<ScriptedCalls>();
  Scenario sc({}, "01-15-1985", calls);
  StartRegister(sc);
  LeaveUnfinishedSave(sc.dir.path());
  std::filesystem::remove(sc.File("CHAIN.tw"));  // a cold start, with the banner
  const DirContent unfinished = ContentOf(sc.dir.path());
  calls->set_read_only(true);
  std::vector<std::string> told;
  sc.console.set_on_dump([&](const HeadlessConsole&) {
    told = {sc.Text(9, 30, 26), sc.Text(10, 30, 23), sc.Text(11, 30, 25)};
  });
  // The program goes on after the key: the banner, the main menu, and the
  // files can be read; a save is refused and changes nothing.
  sc.Type("{Dump}xx1{Enter}1{Enter}" + Type("D") + ShortForm{}.Keys());
  sc.Run();
  EXPECT_EQ(told, (std::vector<std::string>{"UNFINISHED SAVE NOT UNDONE", "DATA DRIVE IS READ ONLY",
                                            "PRESS ANY KEY TO CONTINUE"}));
  EXPECT_EQ(sc.Text(9, 30, 20), "WRITE PROTECTED DISK");
  EXPECT_EQ(ContentOf(sc.dir.path()), unfinished);
}

// The reason told is the true one: a replay failing on a full or failing
// disk is no read-only drive, and what stands at the program's work names
// and is not its own is no unfinished save: it is named and left alone,
// with what it points at.
TEST(SaveFaults, StartUpTellsTheTrueReasonAndLeavesWhatIsNotTheProgramsAlone) {
  using Arrange = std::function<void(Scenario&, ScriptedCalls&, const fs::path& outside)>;
  const struct {
    const char* what;
    Arrange arrange;
    std::vector<std::string> told;
  } cases[] = {
      {"disk full",
       [](Scenario& sc, ScriptedCalls& calls, const fs::path&) {
         LeaveUnfinishedSave(sc.dir.path());
         calls.FailEvery(tw::testing::Call::kPWrite, ENOSPC);
       },
       {"UNFINISHED SAVE NOT UNDONE", "DATA DRIVE IS FULL"}},
      {"i/o error",
       [](Scenario& sc, ScriptedCalls& calls, const fs::path&) {
         LeaveUnfinishedSave(sc.dir.path());
         calls.FailEvery(tw::testing::Call::kPWrite, EIO);
       },
       {"UNFINISHED SAVE NOT UNDONE", "DATA DRIVE READ/WRITE ERROR"}},
      {"rollback folder",
       [](Scenario& sc, ScriptedCalls&, const fs::path&) {
         fs::create_directory(sc.File(kRollbackFile));
       },
       {"NOT THE PROGRAM'S, LEFT ALONE:", "rollback.twr (a folder)"}},
      {"rollback pipe",
       [](Scenario& sc, ScriptedCalls&, const fs::path&) {
         ASSERT_EQ(mkfifo(sc.File(kRollbackFile).c_str(), 0600), 0);
       },
       {"NOT THE PROGRAM'S, LEFT ALONE:", "rollback.twr (a pipe)"}},
      {"link at the new set's folder",
       [](Scenario& sc, ScriptedCalls&, const fs::path& outside) {
         fs::create_directory_symlink(outside, sc.File(kNewSetFolder));
       },
       {"NOT THE PROGRAM'S, LEFT ALONE:", "newset.part (a link)"}},
      {"link at the ready new set",
       [](Scenario& sc, ScriptedCalls&, const fs::path& outside) {
         fs::create_directory_symlink(outside, sc.File(kNewSetReady));
       },
       {"NOT THE PROGRAM'S, LEFT ALONE:", "newset.ready (a link)"}},
  };
  auto row = [](const Scenario& sc, int r) {
    std::string text = sc.Text(r, 30, 50);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  };
  for (const auto& c : cases) {
    tw::testing::TempDir outside;
    outside.Write("victim.txt", "keep me");
    outside.Write("check1.dat", "not of the data set");
    auto calls = std::make_shared<ScriptedCalls>();
    Scenario sc({}, "01-15-1985", calls);
    StartRegister(sc);
    c.arrange(sc, *calls, outside.path());
    std::vector<std::string> told;
    sc.console.set_on_dump([&](const HeadlessConsole&) { told = {row(sc, 9), row(sc, 10)}; });
    sc.Type("{Dump} ");
    sc.Run();
    EXPECT_EQ(told, c.told) << c.what;
    EXPECT_TRUE(sc.Shows("MAIN MENU")) << c.what;
    EXPECT_EQ(outside.Names(), (std::set<std::string>{"check1.dat", "victim.txt"})) << c.what;
    EXPECT_EQ(outside.Read("victim.txt"), "keep me") << c.what;
    EXPECT_EQ(outside.Read("check1.dat"), "not of the data set") << c.what;
  }
}

}  // namespace
}  // namespace tw::test
