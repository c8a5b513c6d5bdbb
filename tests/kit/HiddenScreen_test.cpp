// The hidden screen: opened by code 223 in the entry-number slot of the
// change program's find form only; after a key the search goes on.

#include "kit/HiddenScreen.h"

#include <gtest/gtest.h>

#include "support/FindKeys.h"
#include "support/Scenario.h"

namespace tw::test {
namespace {

const std::string kBar = "\xB0\xB0\xB1\xB1\xB2\xB2\xDB\xDB\xDB\xB2\xB2\xB1\xB1\xB0\xB0";
const std::string kPattern = "\xB0\xB0\xB1\xB1\xB2\xB2\xDB^\xDB\xB2\xB2\xB1\xB1\xB0\xB0";

// Code 223 in the entry-number slot, and check 101 to find.
const FindKeys kMagicFind{.record = "{#223}", .check = "101"};

void AddCheck(Scenario& sc) {
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("GROUP1.dat"), {"Food"});
  AddEntries(sc.File("check1.dat"), {MakeEntry('C', 1, 10, 85, 40, "Grocer", 1, 101)}, 460, 101);
}

int FlashTones(const Scenario& sc) {
  int flashes = 0;
  for (const ToneRecord& tone : sc.console.tones()) flashes += tone == ToneRecord{2300, 3};
  return flashes;
}

TEST(HiddenScreen, ChangeProgramShowsItScrolledUpUntilAKey) {
  Scenario sc;
  AddCheck(sc);
  sc.Type("3{Enter}" + kMagicFind.Keys());
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(FlashTones(sc), 5);
  EXPECT_EQ(sc.Text(1, 33, 15), kBar);
  EXPECT_EQ(sc.Text(2, 33, 4 + static_cast<int>(kHiddenWord.size())),
            "\xB0\xB0" + std::string(kHiddenWord) + "\xB0\xB0");
  for (int row = 3; row <= 22; ++row) EXPECT_EQ(sc.Text(row, 33, 15), kPattern) << row;
  EXPECT_EQ(sc.Text(23, 34, 13), "(Magic Word!)");
  EXPECT_EQ(sc.Text(23, 33, 1), " ");
  EXPECT_EQ(sc.Text(24, 1, 80), std::string(80, ' '));
  EXPECT_FALSE(sc.s.screen().cursor_visible());
}

TEST(HiddenScreen, AfterAKeyTheSearchGoesOnForwards) {
  Scenario sc;
  AddCheck(sc);
  sc.Type("3{Enter}" + kMagicFind.Keys() + "x");
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(sc.Text(9, 13, 6), "Grocer");
  EXPECT_FALSE(sc.s.find.search_backwards);
}

TEST(HiddenScreen, DeleteProgramSearchesWithoutIt) {
  Scenario sc;
  AddCheck(sc);
  sc.Type("4{Enter}" + kMagicFind.Keys());
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(FlashTones(sc), 0);
  EXPECT_EQ(sc.Text(9, 13, 6), "Grocer");
  EXPECT_TRUE(sc.Shows("Are you sure (Y or N)?"));
}

}  // namespace
}  // namespace tw::test
