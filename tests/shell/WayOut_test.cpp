// A way out of every error: a data directory that fails on every access
// still lets the user reach the exit and the drive change, every retry
// message can be left with Esc, and nothing saved is lost on the way.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "kit/ErrorHandler.h"
#include "support/ChildRun.h"
#include "support/FaultySystemCalls.h"
#include "support/Scenario.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using tw::testing::FaultySystemCalls;

// A data directory whose every reload of the names fails with `message`.
struct Trap {
  const char* what;
  const char* message;
  std::function<void(Scenario&, FaultySystemCalls&)> make;
};

const Trap kTraps[] = {
    {"read-only directory without account 1's check file", "WRITE PROTECTED DISK",
     [](Scenario& sc, FaultySystemCalls& calls) {
       fs::remove(sc.File("check1.dat"));
       calls.FailWrites(EACCES);
     }},
    {"check1.dat a directory", "BAD PATH/FILE NAME",
     [](Scenario& sc, FaultySystemCalls&) {
       fs::remove(sc.File("check1.dat"));
       fs::create_directory(sc.File("check1.dat"));
     }},
    {"check1.dat a pipe", "BAD PATH/FILE NAME",
     [](Scenario& sc, FaultySystemCalls&) {
       fs::remove(sc.File("check1.dat"));
       ASSERT_EQ(mkfifo(sc.File("check1.dat").c_str(), 0600), 0);
     }},
    {"GROUP1.dat a directory", "BAD PATH/FILE NAME",
     [](Scenario& sc, FaultySystemCalls&) {
       fs::remove(sc.File("GROUP1.dat"));
       fs::create_directory(sc.File("GROUP1.dat"));
     }},
};

// Every regular file of the directory with its bytes.
std::map<std::string, std::string> Saved(const Scenario& sc) {
  std::map<std::string, std::string> files;
  for (const auto& name : sc.dir.Names())
    if (fs::is_regular_file(sc.File(name))) files[name] = sc.dir.Read(name);
  return files;
}

TEST(WayOut, EveryMainMenuChoiceStaysReachableOnADirectoryThatKeepsFailing) {
  struct Way {
    const char* choice;
    const char* then;  // keys on the screen the choice leads to
    const char* shows;
    bool ends;
  } ways[] = {
      {"{Esc}", "y{Enter}", "", true},
      {"6{Enter}", "y{Enter}", "", true},
      {"5{Enter}", "", "Enter new data disk drive: [", false},
      {"5{Enter}", "{Esc}", "SELECT A PROGRAM:", false},
  };
  for (const Trap& trap : kTraps) {
    for (const Way& way : ways) {
      auto calls = std::make_shared<FaultySystemCalls>();
      Scenario sc({}, "01-15-1985", calls);
      StartDataFiles(sc.dir.path());
      sc.dir.Write("account.tw", "House\r\nSavings\r\n");
      sc.s.account_names[1] = "Kept";
      trap.make(sc, *calls);
      const auto saved = Saved(sc);

      std::vector<bool> messages;
      sc.console.set_on_dump(
          [&](const HeadlessConsole&) { messages.push_back(sc.Shows(trap.message)); });
      // The start-up's message, then the reload's before the choice goes on.
      sc.Type(std::string("{Dump} ") + way.choice + "{Dump} " + way.then);
      const std::string label = std::string(trap.what) + " / " + way.choice + way.then;
      EXPECT_EQ(sc.Run(), way.ends) << label;
      EXPECT_EQ(messages, (std::vector<bool>{true, true})) << label;
      if (*way.shows) {
        EXPECT_TRUE(sc.Shows(way.shows)) << label;
      }
      EXPECT_EQ(sc.s.account_names[1], "Kept") << label;  // the failed loads kept the names
      EXPECT_EQ(Saved(sc), saved) << label;
    }
  }
}

TEST(WayOut, AChoiceOutsideTheMenuAfterAFailedReloadShowsTheMenuAgain) {
  auto calls = std::make_shared<FaultySystemCalls>();
  Scenario sc({}, "01-15-1985", calls);
  StartDataFiles(sc.dir.path());
  fs::remove(sc.File("GROUP1.dat"));
  calls->FailWrites(EROFS);
  sc.Type(" 9{Enter} ");
  sc.Run();
  EXPECT_TRUE(sc.Shows("SELECT A PROGRAM:"));
  EXPECT_FALSE(sc.Shows("DATA ERROR"));
}

// Esc on DRIVE DOOR OPEN goes where the handler goes when it does not retry.
TEST(WayOut, EscLeavesADriveThatIsNotReady) {
  {
    // At start-up: the current drive instead, and start-up goes on.
    Scenario sc({{'B', "floppy", false}});
    sc.dir.Write("account.tw", "Here\r\n");
    sc.dir.Write("CHAIN.tw", "B:\r\n");
    sc.Type("{Dump}{Esc}");
    bool door = false;
    sc.console.set_on_dump([&](const HeadlessConsole&) { door = sc.Shows("DRIVE DOOR OPEN"); });
    sc.Run();
    EXPECT_TRUE(door);
    EXPECT_EQ(sc.s.files.data_drive, "");
    EXPECT_EQ(sc.s.drive_label, "");
    EXPECT_EQ(sc.s.account_names[1], "Here");
    EXPECT_TRUE(sc.Shows("SELECT A PROGRAM:"));
    EXPECT_FALSE(sc.Shows("Data Drive is"));
    EXPECT_TRUE(fs::exists(sc.File("check1.dat")));
  }
  {
    // After a drive change: the main menu, where each reload's message can be
    // left again, the names of the drive before kept, and the program ended.
    Scenario sc({{'B', "floppy", false}});
    sc.dir.Write("account.tw", "Here\r\n");
    sc.Type(" 5{Enter}B{Enter}{Esc}6{Enter}{Esc}y{Enter}");
    EXPECT_TRUE(sc.Run());
    EXPECT_EQ(sc.s.account_names[1], "Here");
    EXPECT_FALSE(fs::exists(sc.File("floppy")));
  }
}

// The real program on a data directory the user may read but not write: it
// starts and shows what is there, a save is refused with WRITE PROTECTED
// DISK, and the exit is reached.
TEST(WayOut, AReadOnlyDataDirectoryAsAUser) {
  TempDir dir;
  StartDataFiles(dir.path());
  dir.Write("account.tw", "House\r\n");
  for (const auto& name : dir.Names())
    fs::permissions(dir / name,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  std::map<std::string, std::string> saved;
  for (const auto& name : dir.Names()) saved[name] = dir.Read(name);

  // A deposit on the entry form, then Esc and the exit.
  const std::string deposit = "011585" + std::string("Salary").append(19, ' ') +
                              std::string("100").append(6, ' ') + "1{Enter}";
  ChildRun child;
  child.args = {"--keys", "-", dir.path().string()};
  child.input = " 1{Enter}1{Enter}D{Enter}" + deposit + "{Dump} {Esc}y{Enter}";
  child.unprivileged = true;
  ChildResult run = RunChild(TALLYWIX_BINARY, child);
  if (!run.ran) GTEST_SKIP() << "cannot run a process without privileges";
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("WRITE PROTECTED DISK"), std::string::npos) << run.out;
  std::map<std::string, std::string> after;
  for (const auto& name : dir.Names()) after[name] = dir.Read(name);
  EXPECT_EQ(after, saved);
}

}  // namespace
}  // namespace tw::test
