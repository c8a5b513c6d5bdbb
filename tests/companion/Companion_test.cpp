// The companion's menu, its start-up on the data drive tallywix handed
// over, the graph form, and the hand-back to tallywix.

#include <gtest/gtest.h>

#include "companion/CompanionScenario.h"
#include "support/Command.h"

namespace tw::test {
namespace {

// With no keys typed, the run stops at the menu's first wait for input and RunPlot510 returns
// false. The screen keeps what was last drawn, so the rows can be read from it. The same Scenario
// then serves the later runs, each with its own keys.
TEST(CompanionMenu, ListsTheRowsOfItsFeaturesAndTheGraphsInAMenuOfTheirOwn) {
  Scenario sc;
  StartCompanionData(sc.dir.path());
  EXPECT_FALSE(RunPlot510(sc));
  EXPECT_EQ(sc.Text(6, 29, 18), "GRAPHS & UTILITIES");
  EXPECT_EQ(sc.Text(11, 29, 9), "1. Graphs");
  EXPECT_EQ(sc.Text(12, 29, 10), "2. Budgets");
  EXPECT_EQ(sc.Text(13, 29, 27), "3. Bills Ahead and Forecast");
  EXPECT_EQ(sc.Text(14, 29, 29), "4. Reconcile with a Statement");
  EXPECT_EQ(sc.Text(15, 29, 31), "5. Export Journal and CSV Files");
  EXPECT_EQ(sc.Text(16, 29, 26), "6. Import a Bank Statement");
  EXPECT_EQ(sc.Text(17, 29, 19), "7. History and Undo");
  // The whole width of the row after the seventh item must be blank, so an eighth menu row fails
  // here until the list above names it.
  EXPECT_EQ(sc.Text(18, 1, 80).find_first_not_of(' '), std::string::npos);
  sc.Type("1{Enter}");
  RunPlot510(sc);
  EXPECT_EQ(sc.Text(6, 29, 6), "GRAPHS");
  EXPECT_EQ(sc.Text(11, 29, 28), "1. Checking Balance by Month");
  EXPECT_EQ(sc.Text(12, 29, 29), "2. Spending by Purchase Group");
  EXPECT_EQ(sc.Text(13, 29, 31), "3. Income and Spending by Month");
  EXPECT_EQ(sc.Text(14, 29, 30), "4. Invested Balance by Account");
  EXPECT_EQ(sc.Text(15, 1, 80).find_first_not_of(' '), std::string::npos);
  sc.Type("1{Enter}5{Enter}");  // each run starts afresh
  RunPlot510(sc);
  EXPECT_TRUE(sc.Shows("DATA ERROR"));
}

// The menu numbers its rows 1 to 7, so 8 is the first number past the end. A row added to the menu
// makes 8 a valid choice, and the number here must then move up.
TEST(CompanionMenu, TheNumbersOfRowsNotShownAreNoChoice) {
  for (const char* absent : {"8"}) {
    Scenario sc;
    StartCompanionData(sc.dir.path());
    sc.Type(std::string(absent) + "{Enter}");
    RunPlot510(sc);
    EXPECT_TRUE(sc.Shows("DATA ERROR")) << absent;
  }
}

// `plot510 --help` lists the menu: each of its rows, as the menu shows it,
// begins a line of the help.
TEST(CompanionMenu, TheHelpListsEveryRowOfTheMenu) {
  // The first run only draws the menu. The loop below compares the rows left on the screen with
  // the text the real binary prints.
  Scenario sc;
  StartCompanionData(sc.dir.path());
  RunPlot510(sc);
  int status = -1;
  // The newline put in front lets the search below, which wants each item at the start of a line,
  // also find one on the very first line of the help.
  const std::string help = "\n" + RunCommand(ShellQuoted(PLOT510_BINARY) + " --help", &status);
  EXPECT_EQ(status, 0);
  int rows = 0;
  // Column 29 holds the item's number, so the first row with a blank there ends the list. New menu
  // rows are picked up without a change here.
  for (int row = 11; !sc.Text(row, 29, 1).starts_with(' '); ++row, ++rows) {
    std::string item = sc.Text(row, 29, 40);
    item.erase(item.find_last_not_of(' ') + 1);
    EXPECT_NE(help.find("\n  " + item + " "), std::string::npos) << item << "\n" << help;
  }
  EXPECT_GE(rows, 3);  // the loop read the menu
}

TEST(CompanionMenu, EscStartsTallywixAndLeavesCHAINInPlace) {
  Scenario sc;
  StartCompanionData(sc.dir.path());
  sc.dir.Write("CHAIN.tw", "\r\n");
  // With the program present, the hand-back ends in a CompanionStarted exception. RunPlot510
  // catches only KeysExhausted, so the exception reaches the catch below, and a normal return
  // counts as a failure.
  sc.program_start.present = true;
  sc.Type("{Esc}");
  try {
    RunPlot510(sc);
    ADD_FAILURE() << "tallywix was not started";
  } catch (const CompanionStarted& started) {
    EXPECT_EQ(started.home, sc.dir.path().string());
  }
  EXPECT_EQ(sc.dir.Read("CHAIN.tw"), "\r\n");
}

// RunCompanion is called directly because RunPlot510 drops its return value, and the exit status
// is what matters here.
TEST(CompanionMenu, WithoutTallywixTheRunEndsWithStatusOneAndTheReason) {
  Scenario sc;
  StartCompanionData(sc.dir.path());
  sc.Type("{Esc}");
  int status = -1;
  try {
    status = RunCompanion(sc.s);
  } catch (const KeysExhausted&) {
    ADD_FAILURE() << "the run went on";
  }
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(sc.s.companion.exit_message.empty());
  EXPECT_EQ(sc.program_start.calls, 1);
}

TEST(CompanionStartUp, TakesTheDriveOfCHAINAndTheColoursOfConfig) {
  // Drive B: stands for the subdirectory b, which holds the data files, while config.tw and
  // CHAIN.tw stay in the directory above it. Only a run that follows CHAIN.tw finds the group and
  // the entry.
  Scenario sc({{'B', "b"}});
  StartCompanionData(sc.dir.path() / "b");
  AddNames(sc.dir.path() / "b" / "GROUP2.dat", {"Food"});
  AddEntries(sc.dir.path() / "b" / "check2.dat", {MakeEntry('C', 1, 1, 85, 10, "", 1, 1)});
  sc.dir.Write("config.tw", "\"\",2,14,1,0,11,15,4,7\r\n");
  sc.dir.Write("CHAIN.tw", "B:\r\n");
  sc.Type("1{Enter}2{Enter}{Enter}");
  RunPlot510(sc);
  EXPECT_EQ(sc.s.files.data_drive, "B:");
  EXPECT_TRUE(sc.Shows("Data Drive is B:"));
  EXPECT_EQ(sc.Text(4, 2, 28), "SPENDING BY GROUP, ACCOUNT 2");  // config's active account
  EXPECT_EQ(sc.Text(6, 2, 7), " 1 Food");
  // Column 5 is the F of Food, and its colours 14 on 1 are the third and fourth values of the
  // config line.
  EXPECT_EQ(sc.At(6, 5).fg, 14);
  EXPECT_EQ(sc.At(6, 5).bg, 1);
  EXPECT_EQ(sc.dir.Read("CHAIN.tw"), "B:\r\n");
}

TEST(CompanionStartUp, OnItsOwnItUsesTheCurrentDriveAndCreatesNothing) {
  Scenario sc;
  // The keys open all four graphs in turn. After each of the first three, one Esc leaves the graph
  // for its form and a second leaves the form for the graphs menu. The run stops on the fourth,
  // whose message is checked below.
  sc.Type(
      "1{Enter}1{Enter}{Enter}{Esc}{Esc}2{Enter}{Enter}{Esc}{Esc}3{Enter}{Enter}{Esc}{Esc}4{Enter}{"
      "Enter}");
  RunPlot510(sc);
  EXPECT_EQ(sc.s.files.data_drive, "");
  EXPECT_TRUE(sc.Shows("INVEST.DAT: not found"));
  EXPECT_TRUE(sc.dir.Names().empty());
}

TEST(CompanionStartUp, GraphsChangeNoDataFile) {
  Scenario sc;
  StartCompanionData(sc.dir.path(), {"Food"}, {"Broker"});
  AddEntries(sc.File("check1.dat"), {MakeEntry('D', 1, 1, 85, 10), MakeEntry('C', 13, 1, 85, 5)});
  AddEntries(sc.File("INVEST.DAT"), {MakeEntry('P', 1, 1, 85, 10, "", 1)});
  // Taken after the set-up and compared by name and bytes, so a file created, removed or rewritten
  // by a graph shows up.
  auto before = Contents(sc.dir);
  sc.Type(
      "1{Enter}1{Enter}{Enter}{Esc}{Esc}2{Enter}{Enter}{Esc}{Esc}3{Enter}{Enter}{Esc}{Esc}4{Enter}{"
      "Enter}");
  RunPlot510(sc);
  EXPECT_EQ(Contents(sc.dir), before);
}

TEST(GraphForm, AccountAndDatesOutsideTheirRangesAreEditedAgain) {
  struct Case {
    const char* what;
    std::string keys;
    int field;
  };
  // The form's fields have fixed widths and are typed without separators: " 1013285" is account 1,
  // month 01, day 32, year 85. The expected field is the one at fault, counted from 1 for the
  // account.
  const Case cases[] = {
      {"account 11", "11", 1},   {"account 0", " 0", 1},    {"month 13", " 1130185", 2},
      {"day 32", " 1013285", 3}, {"year 0", " 1010100", 4}, {"end month 0", " 1010185003185", 5},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartCompanionData(sc.dir.path());
    sc.Type("1{Enter}1{Enter}" + c.keys + "{Enter}");
    RunPlot510(sc);
    EXPECT_TRUE(sc.Shows("DATA ERROR")) << c.what;
    EXPECT_EQ(sc.s.editor.current_field, c.field) << c.what;
    EXPECT_TRUE(sc.Shows("Checking account:")) << c.what;
  }
}

TEST(GraphForm, EscGoesBackAndThePeriodStaysForTheNextGraph) {
  Scenario sc;
  StartCompanionData(sc.dir.path());
  // This reads as account 3, from 02/02/85 to 03/31/85. The fourth graph's form is then opened but
  // not entered, so the dates on the screen are those it took over from the first.
  sc.Type("1{Enter}1{Enter} 3020285033185{Enter}{Esc}{Esc}4{Enter}");
  RunPlot510(sc);
  EXPECT_EQ(sc.Text(11, 29, 14), "From:  2/ 2/85");
  EXPECT_EQ(sc.Text(12, 29, 14), "To:    3/31/85");
  EXPECT_FALSE(sc.Shows("Checking account:"));  // the investments are not of an account
  sc.Type("1{Enter}1{Enter}{Esc}");
  RunPlot510(sc);
  EXPECT_TRUE(sc.Shows("Select a graph:"));
  sc.Type("1{Enter}1{Enter}{Esc}{Esc}");
  RunPlot510(sc);
  EXPECT_TRUE(sc.Shows("GRAPHS & UTILITIES"));
}

}  // namespace
}  // namespace tw::test
