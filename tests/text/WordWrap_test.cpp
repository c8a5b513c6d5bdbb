// Words in lines of a width: as many words to a line as fit, never a word
// broken while it fits a line of its own.

#include "text/WordWrap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using Lines = std::vector<std::string>;

TEST(WordWrap, FillsEachLineWithTheWordsThatFit) {
  const struct {
    std::string text;
    int width;
    Lines lines;
  } cases[] = {
      {"needs 80 columns by 25 rows", 12, {"needs 80", "columns by", "25 rows"}},
      {"needs 80 columns by 25 rows", 8, {"needs 80", "columns", "by 25", "rows"}},
      {"exactly ten", 11, {"exactly ten"}},
      {"exactly ten", 10, {"exactly", "ten"}},
      {"  runs   of  blanks ", 40, {"runs of blanks"}},
      {"", 10, {}},
      {"   ", 10, {}},
      // Only a word longer than the line is broken, at the line's width.
      {"a terminal", 4, {"a", "term", "inal"}},
      {"abcdefghij x", 5, {"abcde", "fghij", "x"}},
      {"ab", 0, {"a", "b"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WrapWords(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
}

}  // namespace
}  // namespace tw
