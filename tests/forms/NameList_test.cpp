/*
 * Checks the paged list of names by calling ContinueNameList repeatedly and reading the text off a
 * headless screen. The list state is kept between calls, so a call goes on where the last one
 * stopped: a page of names, the next page, then the end marker, then the first page again. The
 * fixture stands in for the names file and logs the records that are read.
 */
#include "forms/NameList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/HeadlessConsole.h"

namespace tw {
namespace {

// Takes names of at most 20 characters: for a longer one the unsigned subtraction wraps to a huge
// length and std::string throws.
std::string Padded(const std::string& name) {
  return name + std::string(20 - name.size(), ' ');
}

// A names file as the panel sees it: record k holds names[k - 3].
class NameListTest : public ::testing::Test {
 protected:
  void UseNames(int count) {
    names.clear();
    for (int i = 1; i <= count; ++i) names.push_back(Padded("NAME" + std::to_string(i)));
  }
  // One past the last record in use: four names fill records 3 to 6 and give 7, no names give 3.
  int next_name_record() const { return static_cast<int>(names.size()) + 3; }
  void Continue() {
    ContinueNameList(console, list, next_name_record(), [this](int record) {
      reads.push_back(record);
      // at() throws for a record outside the file, so a listing that reads too far fails its test.
      return names.at(record - 3);
    });
  }
  void Show(NameKind kind) {
    SetNameListKind(list, kind);
    Continue();
  }
  std::string Row(int row) { return console.screen().TextAt(row, 1, 80); }
  std::string Blank() { return std::string(80, ' '); }
  std::string EndMarker() {
    std::string squares(6, static_cast<char>(254));
    return squares + " COMPLETE " + squares;
  }

  HeadlessConsole console;
  NameListState list;
  std::vector<std::string> names;
  std::vector<int> reads;
};

TEST_F(NameListTest, ListsThreeNamesToARowWithTheirNumbers) {
  UseNames(4);
  console.screen().SetCursorVisible(true);
  Show(NameKind::kGroups);
  EXPECT_EQ(console.screen().TextAt(14, 29, 50), "PURCHASE GROUPS       ");
  // A name takes 25 columns with its number, so the three begin at columns 6, 31 and 56.
  EXPECT_EQ(Row(15), " " + std::string("  1 ") + Padded("NAME1") + "   2 " + Padded("NAME2") +
                         "   3 " + Padded("NAME3") + "     ");
  EXPECT_EQ(console.screen().TextAt(16, 1, 26), "   4 " + Padded("NAME4") + " ");
  EXPECT_EQ(Row(23), Blank());
  EXPECT_FALSE(console.screen().cursor_visible());
  EXPECT_TRUE(list.active);
  EXPECT_EQ(reads, (std::vector<int>{3, 4, 5, 6}));
}

// A file without names: the first call writes the heading and, with nothing
// to show, the end marker over it at once; the next call starts over.
TEST_F(NameListTest, EmptyFileShowsTheEndMarkerAtOnce) {
  UseNames(0);
  Show(NameKind::kAccounts);
  EXPECT_EQ(console.screen().TextAt(14, 29, 50), EndMarker());
  EXPECT_FALSE(list.active);
  Continue();
  EXPECT_EQ(console.screen().TextAt(14, 29, 50), EndMarker());
  EXPECT_TRUE(reads.empty());
}

TEST_F(NameListTest, PagesThroughTwentyFiveGroupsAndStartsOver) {
  UseNames(25);
  Show(NameKind::kGroups);
  EXPECT_EQ(console.screen().TextAt(22, 52, 56), " 24 N");
  EXPECT_EQ(console.screen().TextAt(23, 3, 33), "ENTER [0 ] TO PRINT MORE GROUPS");
  // Eight rows of three names show records 3 to 26, which leaves 27 for the next call.
  EXPECT_EQ(list.next_record, 27);

  Continue();
  EXPECT_EQ(console.screen().TextAt(15, 1, 26), "  25 " + Padded("NAME25") + " ");
  EXPECT_EQ(console.screen().TextAt(15, 27, 80), std::string(54, ' '));
  for (int row = 16; row <= 23; ++row) EXPECT_EQ(Row(row), Blank()) << "row " << row;

  Continue();
  EXPECT_EQ(console.screen().TextAt(14, 29, 50), EndMarker());
  EXPECT_EQ(console.screen().TextAt(15, 2, 6), " 25 N");

  Continue();
  EXPECT_EQ(console.screen().TextAt(14, 29, 50), "PURCHASE GROUPS       ");
  EXPECT_EQ(console.screen().TextAt(15, 2, 10), "  1 NAME1");
  EXPECT_EQ(list.next_record, 27);
}

TEST_F(NameListTest, ExactlyFullPageStillShowsMoreTextThenOnlyTheEndMarker) {
  UseNames(24);
  Show(NameKind::kAccounts);
  EXPECT_EQ(console.screen().TextAt(23, 3, 35), "ENTER [0 ] TO PRINT MORE ACCOUNTS");
  Continue();
  // Records 3 to 26 are all shown, so this call has nothing to add and leaves the last page
  // standing under the marker.
  EXPECT_EQ(console.screen().TextAt(14, 29, 50), EndMarker());
  EXPECT_EQ(console.screen().TextAt(22, 52, 56), " 24 N");
}

TEST_F(NameListTest, DeletedNameKeepsItsNumber) {
  UseNames(3);
  names[1] = Padded("DELETED");
  Show(NameKind::kGroups);
  EXPECT_EQ(console.screen().TextAt(15, 27, 51), "  2 DELETED              ");
}

TEST_F(NameListTest, NewScreenStartsANewListing) {
  UseNames(30);
  Show(NameKind::kGroups);
  // With the flag still set, the next call would go on with NAME25.
  list.active = false;  // what drawing a new frame does
  console.screen().Clear();
  Continue();
  EXPECT_EQ(console.screen().TextAt(14, 29, 50), "PURCHASE GROUPS       ");
  EXPECT_EQ(console.screen().TextAt(15, 2, 10), "  1 NAME1");
}

TEST_F(NameListTest, NamesDisplayRowsHoldFiftyOneNames) {
  UseNames(60);
  // Rows 6 to 22 are 17 rows of three, or records 3 to 53; the heading goes on the row above the
  // first.
  list.first_row = 6;
  list.last_row = 22;
  list.heading = "NAMES";
  list.more_text = "Press PgDn for more, Esc to return to menu";
  Continue();
  EXPECT_EQ(console.screen().TextAt(5, 29, 33), "NAMES");
  EXPECT_EQ(console.screen().TextAt(22, 52, 56), " 51 N");
  EXPECT_EQ(console.screen().TextAt(23, 3, 44), list.more_text);
  EXPECT_EQ(list.next_record, 54);
}

}  // namespace
}  // namespace tw
