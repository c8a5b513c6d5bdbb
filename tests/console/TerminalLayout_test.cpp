// Where the page stands on the terminal, and the message of one too small.

#include "console/TerminalLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace tw {
namespace {

TEST(TerminalLayout, ThePageIsCentredTheOddCellOfTheSurroundBelowOrRight) {
  const struct {
    int rows, cols;
    PageOrigin origin;
  } cases[] = {
      {25, 80, {0, 0}}, {40, 120, {7, 20}}, {26, 81, {0, 0}},
      {27, 82, {1, 1}}, {25, 200, {0, 60}}, {60, 80, {17, 0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CentredOrigin(c.rows, c.cols), c.origin) << c.rows << "x" << c.cols;
}

// At every width of a terminal too narrow for the page, each line of the
// message fits it and the lines joined by blanks are the whole message:
// every word and number whole on one line.
TEST(TerminalLayout, TheTooSmallMessageBreaksOnlyBetweenWords) {
  for (int rows : {10, 24, 25}) {
    const std::string whole =
        "This program needs a terminal of 80 columns by 25 rows; this one has";
    for (int cols = 20; cols <= 79; ++cols) {
      const std::vector<std::string> lines = TooSmallMessage(rows, cols);
      ASSERT_FALSE(lines.empty());
      for (const std::string& line : lines) {
        EXPECT_LE(static_cast<int>(line.size()), cols) << line;
        EXPECT_FALSE(line.starts_with(' ') || line.ends_with(' ')) << '"' << line << '"';
      }
      const std::string joined = std::accumulate(
          lines.begin() + 1, lines.end(), lines.front(),
          [](const std::string& text, const std::string& line) { return text + " " + line; });
      EXPECT_EQ(joined, whole + " " + std::to_string(cols) + " columns by " + std::to_string(rows) +
                            " rows. Please make it larger.")
          << rows << "x" << cols;
    }
  }
}

}  // namespace
}  // namespace tw
