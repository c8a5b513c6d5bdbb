/*
 * Checks the text a headless run prints and the status it ends with. Pages are first formatted
 * directly from a TextScreen, as characters and as colors. Then whole runs go through RunWith,
 * which feeds a key script to a body, usually EchoKeys, and collects the status and both streams.
 * Last come the sources of a script, a file or standard input.
 */
#include "console/HeadlessOutput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/HeadlessRun.h"
#include "console/KeyNotation.h"

namespace tw {
namespace {

// A newline at the end adds no empty line, so the counts below are exactly the lines printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(FormatPage, WritesRowsInUtf8WithoutTrailingBlanks) {
  TextScreen screen;
  screen.Locate(1, 1);
  screen.Write("\xC9\xCD\xBB");  // a box corner, a line, a corner
  screen.Locate(3, 5);
  // The length is given because the text holds a zero byte, and the literal is split so that the C
  // is not read as part of the hex escape. Bytes 0 and FF come out as blanks, 1 as a face.
  screen.Write(
      std::string("A\0B\xFF"
                  "C\x01",
                  6));
  screen.Locate(4, 1);
  screen.Write(std::string(" \0\xFF ", 4));  // blanks of every kind only
  screen.Locate(25, 80);
  screen.Write("Z");

  std::vector<std::string> lines = Lines(FormatPage(screen.page(0), false));
  // A heading and 25 rows; empty rows are printed too, so row n is always lines[n].
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "--- screen ---");
  EXPECT_EQ(lines[1], "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "    A B C\xE2\x98\xBA");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[25], std::string(79, ' ') + "Z");
}

TEST(FormatPage, AttrsGiveForegroundThenBackgroundPerCell) {
  TextScreen screen;
  // Each cell gives two hex digits, foreground first: 15 on 1 is "f1", 0 on 12 is "0c", and the
  // untouched 7 on 0 is "70".
  screen.SetColors(15, 1);
  screen.Locate(2, 79);
  screen.Write("ab");
  screen.SetColors(0, 12);
  screen.Locate(25, 1);
  screen.Write(" ");

  std::vector<std::string> lines = Lines(FormatPage(screen.page(0), true));
  // Two blocks of 26 lines, so the colors of row n are at lines[26 + n].
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[26], "--- attrs ---");
  auto repeat = [](const std::string& pair, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += pair;
    return out;
  };
  EXPECT_EQ(lines[27], repeat("70", 80));
  EXPECT_EQ(lines[28], repeat("70", 78) + "f1f1");
  EXPECT_EQ(lines[51], "0c" + repeat("70", 79));
}

// Echoes every key it reads onto the screen until the keys run out, or
// until it reads "q".
void EchoKeys(HeadlessConsole& console) {
  // The loop has no check for the end of the keys: ReadKey throws then, and RunHeadless turns that
  // into its status.
  for (;;) {
    Key key = console.ReadKey();
    if (key.code == 'q') return;
    console.screen().Write(key.extended() ? '*' : static_cast<char>(key.code));
  }
}

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

RunResult RunWith(std::string_view keys, HeadlessOptions options = {},
                  const std::function<void(HeadlessConsole&)>& body = EchoKeys) {
  std::ostringstream out, err;
  int status = RunHeadless(keys, options, out, err, body);
  return {status, out.str(), err.str()};
}

TEST(RunHeadless, KeysRunningOutPrintTheShownPageAndGiveThree) {
  RunResult result = RunWith("ab{Dump}{Up}c");
  EXPECT_EQ(result.status, exit_status::kKeysOut);
  EXPECT_EQ(result.err, "");
  std::vector<std::string> lines = Lines(result.out);
  // Two pages of 26 lines, one at {Dump} and one when the keys run out. {Dump} itself never
  // reaches the body, or a star would stand for it in "ab*c".
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], "--- screen ---");
  EXPECT_EQ(lines[1], "ab");  // the dump comes before the keys after it
  EXPECT_EQ(lines[26], "--- screen ---");
  EXPECT_EQ(lines[27], "ab*c");
}

TEST(RunHeadless, ShowsTheShownPageNotTheDrawingPage) {
  RunResult result = RunWith("", {}, [](HeadlessConsole& console) {
    console.screen().Write("SHOWN");
    console.screen().SetDrawPage(1);
    console.screen().Write("DRAWN");
    console.ReadKey();
  });
  EXPECT_EQ(result.status, exit_status::kKeysOut);
  EXPECT_EQ(Lines(result.out).at(1), "SHOWN");
}

TEST(RunHeadless, ProgramEndingItselfGivesZeroAndPrintsNothing) {
  // The "q" ends the body before {Dump} is reached, so not even that page is printed.
  RunResult result = RunWith("xq{Dump}", {.attrs = true});
  EXPECT_EQ(result.status, exit_status::kEnded);
  EXPECT_EQ(result.out, "");
}

TEST(RunHeadless, AttrsAndMonochromeReachTheRun) {
  bool monochrome = false;
  RunResult result =
      RunWith("{Dump}", {.attrs = true, .monochrome = true}, [&](HeadlessConsole& console) {
        monochrome = console.Monochrome();
        EchoKeys(console);
      });
  EXPECT_TRUE(monochrome);
  std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 104u);  // the dump, then the page at the end
  EXPECT_EQ(lines[26], "--- attrs ---");
}

TEST(RunHeadless, BadKeysAreAUsageErrorAndTheProgramDoesNotRun) {
  bool ran = false;
  RunResult result = RunWith("ab{Foo}", {}, [&](HeadlessConsole&) { ran = true; });
  EXPECT_EQ(result.status, exit_status::kUsage);
  EXPECT_FALSE(ran);
  EXPECT_EQ(result.out, "");
  // Columns count from 1: "a" and "b" take the first two, and the brace is at 3.
  EXPECT_THAT(result.err, testing::HasSubstr("line 1, column 3: unknown key name {Foo}"));
}

class ReadKeyFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's directory.
    dir_ = std::filesystem::temp_directory_path() / ("tw_keys_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(ReadKeyFileTest, ReadsAFileAndRefusesWhatIsNotOne) {
  std::ofstream(dir_ / "keys.txt", std::ios::binary) << "1{Enter}\r\n\xE2\x96\x80";
  EXPECT_EQ(ReadKeyFile((dir_ / "keys.txt").string()), "1{Enter}\r\n\xE2\x96\x80");
  EXPECT_THROW(ReadKeyFile((dir_ / "missing.txt").string()), UsageError);
  EXPECT_THROW(ReadKeyFile(dir_.string()), UsageError);
}

TEST_F(ReadKeyFileTest, DashReadsStandardInput) {
  std::ofstream(dir_ / "stdin.txt") << "{Esc}y";
  // Descriptor 0 itself is swapped for the file. The duplicate puts the real input back before
  // anything is checked, so a failure here cannot disturb later tests.
  int saved = ::dup(STDIN_FILENO);
  FILE* in = std::fopen((dir_ / "stdin.txt").c_str(), "r");
  ASSERT_NE(in, nullptr);
  ::dup2(::fileno(in), STDIN_FILENO);
  std::string text = ReadKeyFile("-");
  ::dup2(saved, STDIN_FILENO);
  ::close(saved);
  std::fclose(in);
  // Reading to the end can leave the stream marked as ended, which would spoil later reads.
  std::cin.clear();
  EXPECT_EQ(text, "{Esc}y");
}

}  // namespace
}  // namespace tw
