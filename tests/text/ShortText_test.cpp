// A short text held in place: each assignment replaces the one before,
// and a text past its room keeps its first fifteen characters.

#include "text/ShortText.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

TEST(ShortText, HoldsTheLastTextAssignedUpToItsRoom) {
  ShortText column;
  EXPECT_EQ(column, "");
  const struct {
    std::string text;
    std::string held;
  } cases[] = {{"WTHDRWL", "WTHDRWL"},
               {" 12", " 12"},
               {"", ""},
               {"0123456789ABCDEFGH", "0123456789ABCDE"},
               {std::string("A\0B", 3), std::string("A\0B", 3)}};
  for (const auto& c : cases) {
    column = c.text;
    EXPECT_EQ(std::string_view(column), c.held) << c.text;
  }
}

}  // namespace
}  // namespace tw
