// The real binary in a real terminal (tmux) and headless.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "support/Command.h"
#include "support/ReadFile.h"
#include "support/Scenario.h"
#include "support/Tmux.h"

namespace tw::test {
namespace {

TEST(EndToEnd, BannerMenuArrowEscAndTheTerminalRestored) {
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed";
  TempDir home;
  // Lies in the data directory, so it is removed together with it.
  std::string stty = (home.path() / "stty.txt").string();
  // A shell runs the program, then records the terminal's modes.
  TmuxPane pane("TALLYWIX_TODAY=01-15-1985 TALLYWIX_SOUND=off " + std::string(TALLYWIX_BINARY) +
                " " + home.path().string() + "; stty -a > " + stty + "; exec sleep 30");
  ASSERT_TRUE(pane.WaitFor("Personal Finance Manager")) << pane.Capture();
  pane.SendKeys("Space");
  ASSERT_TRUE(pane.WaitFor("SELECT A PROGRAM:")) << pane.Capture();
  EXPECT_NE(pane.Capture().find("╔"), std::string::npos);
  // A terminal sends an arrow key as a sequence that begins with the Escape character. Up followed
  // by a lone Escape checks that the program tells the two apart.
  pane.SendKeys("Up");  // beeps, stays on the menu
  pane.SendKeys("Escape");
  ASSERT_TRUE(pane.WaitFor("Enter Y to return to DOS")) << pane.Capture();
  pane.SendKeys("y Enter");
  // The shell creates the file before stty writes to it, so the loop waits for content, not for
  // existence: 200 waits of 50 ms, about 10 seconds.
  for (int i = 0; i < 200 && ReadFile(stty).empty(); ++i) usleep(50000);
  std::string modes = ReadFile(stty);
  ASSERT_FALSE(modes.empty()) << pane.Capture();
  // stty writes a mode that is off with a minus sign, as in -icanon, so the leading blank matters.
  // The blank after echo keeps echoe and echok from matching.
  EXPECT_NE(modes.find(" icanon"), std::string::npos) << modes;
  EXPECT_NE(modes.find(" echo "), std::string::npos) << modes;
}

// The binary with its keys in a key file.
std::string RunBinary(const std::string& args, const std::string& keys, int* status) {
  // The key file has a directory of its own, apart from the data directory, and lasts until the
  // run is over.
  TempDir scratch;
  scratch.Write("keys.txt", keys);
  BinaryRun run = RunTallywix("--keys " + (scratch.path() / "keys.txt").string() + " " + args);
  *status = run.status;
  return run.output;
}

TEST(EndToEnd, HeadlessPrintsTheScreenWhenKeysRunOut) {
  TempDir home;
  int status = 0;
  std::string out = RunBinary(home.path().string(), "x", &status);
  // Status 3 means that the keys ran out. The x only dismisses the banner, which leaves the main
  // menu as the page printed.
  EXPECT_EQ(status, 3);
  EXPECT_EQ(out.rfind("--- screen ---\n", 0), 0u) << out;
  EXPECT_NE(out.find("        MAIN MENU"), std::string::npos) << out;
}

// Leaving through the main menu gives 0 and prints nothing; a key name that can't be read and a
// data directory that does not exist both give 2.
TEST(EndToEnd, HeadlessExitStatuses) {
  TempDir home;
  int status = 0;
  std::string out = RunBinary(home.path().string(), "x{Esc}y{Enter}", &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "");
  RunBinary(home.path().string(), "{Nonsense}", &status);
  EXPECT_EQ(status, 2);
  RunBinary((home.path() / "missing").string(), "x", &status);
  EXPECT_EQ(status, 2);
}

TEST(EndToEnd, KeyFileRelativeToWhereTheProgramStarts) {
  TempDir home;
  TempDir start;
  std::ofstream(start.path() / "keys.txt") << "x";
  std::string command = "cd " + start.path().string() + " && " + TALLYWIX_BINARY +
                        " --keys keys.txt " + home.path().string() + " >/dev/null 2>&1";
  int raw = std::system(command.c_str());
  // system returns a wait status, from which the exit status has to be taken. A 3 shows that
  // keys.txt was found in the starting directory, not looked for in the data directory.
  EXPECT_EQ(WEXITSTATUS(raw), 3);
}

TEST(EndToEnd, HeadlessAttrsAndDump) {
  TempDir home;
  int status = 0;
  std::string out = RunBinary("--attrs " + home.path().string(), "{Dump}x", &status);
  EXPECT_EQ(status, 3);
  // Two pages: the banner on {Dump}, the menu at the end; each with colours.
  std::size_t first = out.find("--- attrs ---");
  ASSERT_NE(first, std::string::npos);
  // The search starts one past the first match, so it takes a second page to pass.
  EXPECT_NE(out.find("--- attrs ---", first + 1), std::string::npos);
  EXPECT_NE(out.find("Personal Finance Manager"), std::string::npos);
}

}  // namespace
}  // namespace tw::test
