// The real programs handing over to each other: tallywix to plot510 and
// back, headless on one key script and on a terminal, with a drive
// directory and a printer file relative to where tallywix was started.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "companion/CompanionScenario.h"
#include "support/Tmux.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

std::string Quote(const std::string& text) {
  return "'" + text + "'";
}

struct Output {
  std::string out;
  int status = -1;
};

Output RunShell(const std::string& command) {
  Output output;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.out.append(buffer, n);
  int raw = pclose(pipe);
  output.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return output;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// Where tallywix starts (with the data of drive B: in its subdirectory
// "rel"), the data directory holding config.tw, and the temporary directory.
class CompanionHandOver : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(start.path() / "rel");
    StartCompanionData(start.path() / "rel", {"Rent"});
    AddEntries(start.path() / "rel" / "check1.dat",
               {MakeEntry('D', 1, 5, 85, 1000), MakeEntry('C', 2, 5, 85, 400, "", 1, 1)});
    home.Write("config.tw", "B:,1,7,0,0,7,15,0,15\r\n");
  }

  // The environment and the directory of a run started in `start`.
  std::string Environment() const {
    return "cd " + Quote(start.path().string()) +
           " && TALLYWIX_TODAY=01-15-1985 TALLYWIX_SOUND=off TALLYWIX_DRIVE_B=rel "
           "TALLYWIX_PRINTER=file:printed.txt TMPDIR=" +
           Quote(temp.path().string()) + " ";
  }

  TempDir start, home, temp;
};

TEST_F(CompanionHandOver, OneKeyScriptGoesToPlot510AndBackHeadless) {
  std::ofstream(start.path() / "keys.txt")
      << "x4{Enter}"  // tallywix: banner, main menu choice 4
      << "1{Enter}1{Enter}{Enter}{Dump}sp{Esc}{Esc}{Esc}{Esc}"  // plot510: the balance graph,
                                                                // SVG, printer
      << "{Dump}6{Enter}y{Enter}";  // tallywix again, straight to its main menu
  Output run = RunShell(Environment() + TALLYWIX_BINARY + " --keys keys.txt --attrs " +
                        Quote(home.path().string()));
  EXPECT_EQ(run.status, 0) << run.out;
  ASSERT_EQ(Count(run.out, "--- screen ---"), 2u) << run.out;
  EXPECT_EQ(Count(run.out, "--- attrs ---"), 2u);  // --attrs went across too
  std::size_t second = run.out.find("--- screen ---", 1);
  std::string graph = run.out.substr(0, second);
  std::string menu = run.out.substr(second);
  EXPECT_NE(graph.find("BALANCE OF CHECKING ACCOUNT 1"), std::string::npos) << graph;
  EXPECT_NE(graph.find("████"), std::string::npos) << graph;
  EXPECT_NE(graph.find("Data Drive is B:"), std::string::npos) << graph;
  EXPECT_NE(menu.find("MAIN MENU"), std::string::npos) << menu;
  EXPECT_EQ(menu.find("Personal Finance Manager"), std::string::npos) << menu;
  EXPECT_NE(menu.find("Data Drive is B:"), std::string::npos) << menu;

  // The relative drive and printer file were the ones beside the start.
  EXPECT_TRUE(fs::exists(start.path() / "rel" / "balance1-010101-123199.svg"));
  EXPECT_TRUE(fs::exists(start.path() / "printed.txt"));
  EXPECT_FALSE(fs::exists(home.path() / "printed.txt"));
  EXPECT_FALSE(fs::exists(home.path() / "CHAIN.tw"));  // tallywix read it again
  EXPECT_TRUE(temp.Names().empty());                   // no handed key file left
}

TEST_F(CompanionHandOver, KeysRunningOutInPlot510EndTheScriptThere) {
  std::ofstream(start.path() / "keys.txt") << "x4{Enter}1{Enter}4{Enter}";
  Output run =
      RunShell(Environment() + TALLYWIX_BINARY + " --keys keys.txt " + Quote(home.path().string()));
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.out.find("INVESTED BALANCE BY INVESTMENT ACCOUNT"), std::string::npos) << run.out;
  EXPECT_EQ(home.Read("CHAIN.tw"), "B:\r\n");  // left for tallywix
  EXPECT_TRUE(temp.Names().empty());
}

TEST_F(CompanionHandOver, Plot510WithoutTallywixEndsWithStatusOne) {
  fs::copy_file(PLOT510_BINARY, temp.path() / "plot510");
  std::ofstream(start.path() / "keys.txt") << "{Esc}";
  Output run =
      RunShell(Environment() + "PATH=/nonexistent " + Quote((temp.path() / "plot510").string()) +
               " --keys keys.txt " + Quote(home.path().string()) + " 2>&1");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "plot510: tallywix not found beside this program or on PATH\n");
}

TEST_F(CompanionHandOver, ToPlot510AndBackOnATerminal) {
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed";
  TmuxPane pane(Environment() + TALLYWIX_BINARY + " " + Quote(home.path().string()) +
                "; exec sleep 30");
  ASSERT_TRUE(pane.WaitFor("Personal Finance Manager")) << pane.Capture();
  pane.SendKeys("Space");
  ASSERT_TRUE(pane.WaitFor("SELECT A PROGRAM:")) << pane.Capture();
  pane.SendKeys("4 Enter");
  ASSERT_TRUE(pane.WaitFor("GRAPHS & UTILITIES")) << pane.Capture();
  pane.SendKeys("1 Enter");
  ASSERT_TRUE(pane.WaitFor("Select a graph:")) << pane.Capture();
  pane.SendKeys("2 Enter Enter");
  ASSERT_TRUE(pane.WaitFor("SPENDING BY GROUP, ACCOUNT 1")) << pane.Capture();
  std::string shown = pane.Capture();
  EXPECT_NE(shown.find(" 1 Rent"), std::string::npos) << shown;
  // 400 on a scale of 0 to 500: 32 of 40 columns.
  std::string bar;
  for (int i = 0; i < 32; ++i) bar += "█";
  EXPECT_NE(shown.find(bar + std::string(14, ' ') + "$400.00"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Data Drive is B:"), std::string::npos) << shown;
  pane.SendKeys("Escape");
  pane.SendKeys("Escape");
  ASSERT_TRUE(pane.WaitFor("Select a graph:")) << pane.Capture();
  pane.SendKeys("Escape");
  ASSERT_TRUE(pane.WaitFor("Select a graph or utility:")) << pane.Capture();
  pane.SendKeys("Escape");
  ASSERT_TRUE(pane.WaitFor("SELECT A PROGRAM:")) << pane.Capture();
  EXPECT_EQ(pane.Capture().find("Personal Finance Manager"), std::string::npos);
  EXPECT_FALSE(fs::exists(home.path() / "CHAIN.tw"));
}

}  // namespace
}  // namespace tw::test
