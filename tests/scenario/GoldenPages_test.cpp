// Whole pages of the real binary run headless (--keys - --attrs): the text
// and the colours of each cell, against the golden files in golden/.
//
// After a deliberate change of one of these pages, write the files anew and
// read the difference before committing it:
//   TALLYWIX_UPDATE_GOLDEN=1 build/tallywix_tests --gtest_filter='GoldenPages*'
//   git diff tests/scenario/golden

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/Command.h"
#include "support/ReadFile.h"
#include "support/Scenario.h"

namespace tw::test {
namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(__FILE__).parent_path() / "golden";

// A data set as after some use, with colours that tell every role apart:
// text yellow on blue, border red, frame light cyan, typed white,
// highlight black on cyan.
void MakeDataSet(const TempDir& home) {
  home.Write("config.tw", ",1,14,1,4,11,15,0,3\r\n");
  StartDataFiles(home.path());
  AddNames(home / "GROUP1.dat", {"Food", "Rent"});
  AddEntries(
      home / "check1.dat",
      {MakeEntry('D', 1, 2, 85, 500, "Salary"), MakeEntry('C', 1, 10, 85, 40, "Grocer", 1, 101)},
      460, 101);
}

// Where two outputs first differ: the row of the page (text or colours) and
// both lines.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream want(expected), got(actual);
  std::string a, b, section = "start";
  for (int row = 0;; ++row) {
    bool more_a = static_cast<bool>(std::getline(want, a));
    bool more_b = static_cast<bool>(std::getline(got, b));
    if (!more_a && !more_b) return "no line differs";
    if (a != b || more_a != more_b)
      return section + " row " + std::to_string(row) + "\n  golden: " + (more_a ? a : "(end)") +
             "\n  shown:  " + (more_b ? b : "(end)");
    if (a.rfind("--- ", 0) == 0) {
      section = a;
      row = 0;
    }
  }
}

struct Page {
  const char* name;  // golden/<name>.txt
  const char* keys;  // from start-up; the page is the one shown when they run out
};

TEST(GoldenPages, MatchTextAndColours) {
  const Page pages[] = {
      {"banner", ""},
      {"main-menu", "x"},
      {"checking-menu", "x1{Enter}"},
      {"entry-form", "x1{Enter}1{Enter}"},
      {"find-form", "x1{Enter}3{Enter}"},
  };
  const bool update = std::getenv("TALLYWIX_UPDATE_GOLDEN") != nullptr;
  for (const Page& page : pages) {
    TempDir home;
    MakeDataSet(home);
    BinaryRun run = RunTallywix("--keys - --attrs " + ShellQuoted(home.path().string()), page.keys);
    EXPECT_EQ(run.status, 3) << page.name << "\n" << run.output;
    std::filesystem::path golden = kGoldenDir / (std::string(page.name) + ".txt");
    if (update) {
      std::ofstream(golden, std::ios::binary) << run.output;
      continue;
    }
    std::string expected = ReadFile(golden);
    ASSERT_FALSE(expected.empty()) << "no golden page " << golden;
    EXPECT_TRUE(run.output == expected)
        << page.name << ": " << FirstDifference(expected, run.output);
  }
}

}  // namespace
}  // namespace tw::test
