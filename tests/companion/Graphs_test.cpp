// The four graphs on the screen: bars at their cells, labels, the period,
// and what was left out.

#include <gtest/gtest.h>

#include <fstream>

#include "companion/CompanionScenario.h"
#include "console/Glyphs.h"
#include "records/Records.h"

namespace tw::test {
namespace {

// The casts make both glyphs unsigned bytes, so a code with its high bit set does not turn
// negative when it is compared with a cell.
constexpr std::uint8_t kBlock = static_cast<std::uint8_t>(glyph::kFullBlock);
constexpr std::uint8_t kShade = static_cast<std::uint8_t>(glyph::kDarkShade);

// The graphs' row of the menu, the graph's choice, the account slot (when
// the graph asks for one) and the period, then Enter.
std::string GraphKeys(int choice, const std::string& account, const std::string& from,
                      const std::string& to) {
  return "1{Enter}" + std::to_string(choice) + "{Enter}" + account + from + to + "{Enter}";
}

// The cells of `glyph` in rows 5-15 of a column of a graph by month.
int Height(const Scenario& sc, int col, std::uint8_t glyph = kBlock) {
  // Eleven rows make 11 the greatest height. The count does not show that the cells touch each
  // other or the zero line, so tests that care also look at the cells at a bar's ends.
  int cells = 0;
  for (int row = 5; row <= 15; ++row) cells += sc.At(row, col).ch == glyph ? 1 : 0;
  return cells;
}

// The cells of `glyph` of a bar graph's row, from the axis on.
int Length(const Scenario& sc, int row, std::uint8_t glyph = kBlock) {
  // Columns 27 to 66 are 40 cells, so a bar that reaches the top of the scale has length 40.
  int cells = 0;
  for (int col = 27; col <= 66; ++col) cells += sc.At(row, col).ch == glyph ? 1 : 0;
  return cells;
}

// The deposit of December 1984 has no bar of its own but is carried into the period: 100 + 1000 is
// 1100 for January, less 400 is 700 for February, plus 200 is 900 for March. The Z entry neither
// changes a balance nor counts as left out; the one entry reported is that of month 13.
TEST(BalanceGraph, MonthsOfThePeriodWithTheBalanceAtEachMonthsEnd) {
  Scenario sc;
  StartCompanionData(sc.dir.path(), {"Rent"});
  AddEntries(sc.File("check1.dat"), {
                                        MakeEntry('D', 12, 1, 84, 100),  // before: in the balance
                                        MakeEntry('D', 1, 5, 85, 1000),
                                        MakeEntry('C', 2, 10, 85, 400, "", 1, 101),
                                        MakeEntry('Z', 2, 11, 85, 999, "", 1),
                                        MakeEntry('D', 3, 1, 85, 200),
                                        MakeEntry('D', 4, 2, 85, 5000),  // after the period
                                        MakeEntry('C', 13, 1, 85, 5, "", 1, 102),
                                    });
  sc.Type(GraphKeys(1, " 1", "010185", "033185"));
  EXPECT_FALSE(RunPlot510(sc));

  EXPECT_EQ(sc.Text(4, 2, 29), "BALANCE OF CHECKING ACCOUNT 1");
  EXPECT_EQ(sc.Text(4, 61, 19), "01/01/85 - 03/31/85");
  // 1100, 700 and 900 on a scale of 100 a row.
  EXPECT_EQ(Height(sc, 14), 11);
  // Months start five columns apart, at 14, 19, 24 and 29, and a balance bar is four columns wide,
  // so January still stands in column 17.
  EXPECT_EQ(Height(sc, 17), 11);
  EXPECT_EQ(Height(sc, 19), 7);
  // Seven rows counted up from row 15 end at row 9, which makes row 8 the first blank cell above
  // the bar.
  EXPECT_EQ(sc.At(9, 19).ch, kBlock);
  EXPECT_EQ(sc.At(8, 19).ch, ' ');
  EXPECT_EQ(Height(sc, 24), 9);
  EXPECT_EQ(Height(sc, 29), 0);  // April lies outside the period
  EXPECT_EQ(sc.At(15, 14).fg, 11);

  // Row 16 is the zero line here, so a row's label is its distance from 16 times 100: row 5 gives
  // $1100 and row 15 gives $100.
  EXPECT_EQ(sc.Text(5, 6, 6), "$1100 ");
  EXPECT_EQ(sc.Text(15, 7, 4), "$100");
  EXPECT_EQ(sc.Text(16, 9, 2), "$0");
  EXPECT_EQ(sc.Text(17, 14, 15), "Jan  Feb  Mar  ");
  EXPECT_EQ(sc.Text(18, 14, 8), "'85     ");
  EXPECT_EQ(sc.Text(19, 2, 9), std::string(1, glyph::kFullBlock) + " Balance");
  EXPECT_EQ(sc.Text(20, 2, 29), "check1.dat: 1 entry left out ");
}

TEST(BalanceGraph, BalancesBelowZeroGoDownInShade) {
  Scenario sc;
  StartCompanionData(sc.dir.path(), {"Rent"});
  AddEntries(sc.File("check1.dat"),
             {MakeEntry('D', 1, 1, 85, 100), MakeEntry('C', 2, 1, 85, 300, "", 1, 1)});
  sc.Type(GraphKeys(1, " 1", "010185", "123185"));
  RunPlot510(sc);
  // 100 and -200 on a scale of 50 a row: two rows above the zero line, four below.
  EXPECT_EQ(Height(sc, 14), 2);
  // Zero lies between rows 11 and 12. The 100 fills rows 11 and 10, and the -200 fills rows 12 to
  // 15, so the labels run from $100 at row 10 to -$200 at row 15.
  EXPECT_EQ(sc.At(10, 14).ch, kBlock);
  EXPECT_EQ(sc.At(11, 14).ch, kBlock);
  EXPECT_EQ(Height(sc, 19, kShade), 4);
  EXPECT_EQ(sc.At(12, 19).ch, kShade);
  EXPECT_EQ(sc.At(15, 19).ch, kShade);
  EXPECT_EQ(sc.Text(10, 7, 4), "$100");
  EXPECT_EQ(sc.Text(12, 7, 4), "-$50");
  EXPECT_EQ(sc.Text(15, 6, 5), "-$200");
  EXPECT_TRUE(sc.Shows("below zero"));
}

TEST(IncomeGraph, IncomeAndSpendingSideBySideEachMonth) {
  Scenario sc;
  StartCompanionData(sc.dir.path(), {"Food"});
  AddEntries(sc.File("check1.dat"),
             {
                 MakeEntry('D', 1, 5, 85, 600), MakeEntry('I', 1, 31, 85, 100),
                 MakeEntry('C', 1, 10, 85, 200, "", 1, 1), MakeEntry('P', 1, 11, 85, 50, "", 1),
                 MakeEntry('W', 1, 12, 85, 50, "", 1), MakeEntry('C', 2, 1, 85, 100, "", 1, 2),
                 MakeEntry('D', 2, 0, 85, 900),  // day 0
             });
  sc.Type(GraphKeys(3, " 1", "010185", "123185"));
  RunPlot510(sc);
  EXPECT_EQ(sc.Text(4, 2, 30), "INCOME AND SPENDING, ACCOUNT 1");
  // January: 700 in, 300 out; February: 0 in, 100 out; 100 a row.
  EXPECT_EQ(Height(sc, 14), 7);
  EXPECT_EQ(Height(sc, 15), 7);
  EXPECT_EQ(Height(sc, 16), 3);
  EXPECT_EQ(Height(sc, 17), 3);
  EXPECT_EQ(Height(sc, 19), 0);
  EXPECT_EQ(Height(sc, 21), 1);
  EXPECT_EQ(sc.At(15, 14).fg, 10);
  EXPECT_EQ(sc.At(15, 16).fg, 12);
  EXPECT_TRUE(sc.Shows("Income"));
  EXPECT_TRUE(sc.Shows("Spending"));
  EXPECT_EQ(sc.Text(20, 2, 28), "check1.dat: 1 entry left out");
}

// Food is 30 + 20 and Rent is 25. The deposit is not spending and the check of 1986 lies outside
// the period, yet neither counts as left out; the two reported are the entries for groups 4 and 0,
// which have no name in the file.
TEST(SpendingGraph, OneBarAGroupWithItsNameAndAmount) {
  Scenario sc;
  StartCompanionData(sc.dir.path(), {"Food", "Rent", "Car"});
  AddEntries(sc.File("check1.dat"),
             {
                 MakeEntry('C', 1, 2, 85, 30, "", 1, 1), MakeEntry('P', 5, 2, 85, 20, "", 1),
                 MakeEntry('W', 6, 2, 85, 25, "", 2), MakeEntry('D', 6, 3, 85, 500),
                 MakeEntry('C', 3, 1, 86, 100, "", 3, 2),  // outside
                 MakeEntry('C', 3, 1, 85, 10, "", 4, 3),   // no group 4
                 MakeEntry('C', 3, 1, 85, 10, "", 0, 4),   // nor 0
             });
  sc.Type(GraphKeys(2, " 1", "010185", "123185"));
  RunPlot510(sc);
  EXPECT_EQ(sc.Text(4, 2, 26), "SPENDING BY GROUP, ACCOUNT");
  // 50 and 25 on a scale of 0 to 50 over 40 columns.
  EXPECT_EQ(sc.Text(6, 2, 23), " 1 Food                ");
  EXPECT_EQ(Length(sc, 6), 40);
  EXPECT_EQ(sc.Text(6, 68, 12), "      $50.00");
  EXPECT_EQ(sc.Text(7, 2, 7), " 2 Rent");
  // 25 of 50 over 40 columns is 20 cells, from column 27 to 46, so column 47 is the first blank
  // one.
  EXPECT_EQ(Length(sc, 7), 20);
  EXPECT_EQ(sc.At(7, 46).ch, kBlock);
  EXPECT_EQ(sc.At(7, 47).ch, ' ');
  EXPECT_EQ(sc.Text(7, 68, 12), "      $25.00");
  EXPECT_EQ(sc.Text(8, 2, 24), std::string(24, ' '));  // Car spent nothing in the period
  EXPECT_EQ(sc.At(6, 27).fg, 14);
  EXPECT_EQ(sc.Text(5, 27, 2), "$0");
  EXPECT_EQ(sc.Text(5, 46, 3), "$25");
  EXPECT_EQ(sc.Text(5, 64, 3), "$50");
  EXPECT_EQ(sc.Text(20, 2, 30), "check1.dat: 2 entries left out");
}

TEST(InvestedGraph, PurchasesAndRolloversAddSalesSubtract) {
  Scenario sc;
  StartCompanionData(sc.dir.path(), {}, {"Broker", "Bank"});
  AddEntries(
      sc.File("INVEST.DAT"),
      {
          MakeEntry('P', 1, 10, 85, 1000, "", 1), MakeEntry('R', 3, 1, 85, 50, "", 1),
          MakeEntry('S', 6, 1, 85, 400, "", 1), MakeEntry('F', 6, 1, 85, 10, "", 1),
          MakeEntry('I', 7, 1, 85, 25, "", 1), MakeEntry('P', 2, 1, 85, 100, "", 2),
          MakeEntry('S', 3, 1, 85, 200, "", 2), MakeEntry('P', 1, 1, 86, 999, "", 1),  // outside
          MakeEntry('P', 1, 1, 85, 5, "", 3),  // no account 3
          MakeEntry('C', 1, 1, 85, 5, "", 1),  // no such type
      });
  sc.Type("1{Enter}4{Enter}010185123185{Enter}");
  RunPlot510(sc);
  EXPECT_EQ(sc.Text(4, 2, 38), "INVESTED BALANCE BY INVESTMENT ACCOUNT");
  // 650 and -100 on a scale of 0 to 1000 over 40 columns.
  EXPECT_EQ(sc.Text(6, 2, 9), " 1 Broker");
  EXPECT_EQ(Length(sc, 6), 26);
  EXPECT_EQ(sc.Text(6, 68, 12), "     $650.00");
  EXPECT_EQ(sc.Text(7, 2, 7), " 2 Bank");
  EXPECT_EQ(Length(sc, 7, kShade), 4);
  EXPECT_EQ(sc.Text(7, 68, 12), "    -$100.00");
  EXPECT_EQ(sc.Text(5, 62, 5), "$1000");
  EXPECT_TRUE(sc.Shows("below zero"));
  EXPECT_EQ(sc.Text(20, 2, 30), "INVEST.DAT: 2 entries left out");
}

// Each entry a graph cannot place is counted once, against its file.
TEST(LeftOut, EveryKindOfUnplaceableEntryIsCounted) {
  // The keys ask for the widest period, 01/01/01 to 12/31/99, so a bad entry is not passed over
  // merely for lying outside it. The deposit below zero shows that an entry is checked even when
  // its type would add nothing to the spending graph.
  struct Case {
    const char* what;
    EntryRecord entry;
  };
  const Case cases[] = {
      {"month 0", MakeEntry('C', 0, 1, 85, 10, "", 1, 1)},
      {"month 13", MakeEntry('C', 13, 1, 85, 10, "", 1, 1)},
      {"day 0", MakeEntry('C', 1, 0, 85, 10, "", 1, 1)},
      {"day 32", MakeEntry('C', 1, 32, 85, 10, "", 1, 1)},
      {"year 0", MakeEntry('C', 1, 1, 0, 10, "", 1, 1)},
      {"year 100", MakeEntry('C', 1, 1, 100, 10, "", 1, 1)},
      {"unknown type", MakeEntry('U', 1, 1, 85, 10, "", 1, 1)},
      {"amount 0", MakeEntry('C', 1, 1, 85, 0, "", 1, 1)},
      {"amount below 0", MakeEntry('D', 1, 1, 85, -10)},
      {"group 2 of 1", MakeEntry('C', 1, 1, 85, 10, "", 2, 1)},
      {"group -1", MakeEntry('P', 1, 1, 85, 10, "", -1)},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartCompanionData(sc.dir.path(), {"Food"});
    AddEntries(sc.File("check1.dat"), {MakeEntry('C', 1, 1, 85, 10, "", 1, 1), c.entry});
    sc.Type(GraphKeys(2, " 1", "010101", "123199"));
    RunPlot510(sc);
    EXPECT_EQ(sc.Text(20, 2, 28), "check1.dat: 1 entry left out") << c.what;
    EXPECT_EQ(Length(sc, 6), 40) << c.what;  // the good entry is still there
  }
}

TEST(LeftOut, HeadersPointingPastTheEndAndMissingFilesAreSaid) {
  Scenario sc;
  StartCompanionData(sc.dir.path(), {"Food", "Rent"});
  AddEntries(sc.File("check1.dat"), {MakeEntry('C', 1, 1, 85, 10, "", 2, 1)});
  // Both headers claim more than their files hold.
  WriteRecord(sc.File("check1.dat"), 1, [] {
    // next_record is two more than the number of entries, so 9 claims seven where the file holds
    // one. The graph must stop at the real end and still show that entry.
    AccountHeader header;
    header.next_record = 9;
    EntryBytes bytes = EncodeHeader(header, 0);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  }());
  // Cutting the file leaves its header as it was, still counting two groups, so group 2 remains a
  // valid number for the entry.
  std::filesystem::resize_file(sc.File("GROUP1.dat"), 3 * kNameRecordLength);
  sc.Type(GraphKeys(2, " 1", "010101", "123199"));
  RunPlot510(sc);
  EXPECT_EQ(sc.Text(20, 2, 50), "check1.dat: header points past the end of the file");
  EXPECT_EQ(sc.Text(21, 2, 50), "GROUP1.dat: header points past the end of the file");
  // Group 2's name lay past the end: its entry is shown under a blank name.
  EXPECT_EQ(sc.Text(6, 2, 23), " 2                     ");
  EXPECT_EQ(Length(sc, 6), 40);

  // The next run must look at the disk again and, finding no file, say so without creating one.
  std::filesystem::remove(sc.File("check1.dat"));
  sc.Type(GraphKeys(2, " 1", "010101", "123199"));
  RunPlot510(sc);
  EXPECT_EQ(sc.Text(20, 2, 21), "check1.dat: not found");
  EXPECT_TRUE(sc.Shows("Nothing to show in this period"));
  EXPECT_FALSE(std::filesystem::exists(sc.File("check1.dat")));
}

TEST(GraphPages, PgDnAndPgUpTurnTwelveMonthsAtATime) {
  Scenario sc;
  StartCompanionData(sc.dir.path());
  std::vector<EntryRecord> deposits;
  // The index runs through fourteen months: 0 is January 1985, and 13 gives month 13 % 12 + 1 = 2
  // and year 85 + 13 / 12 = 86. The balance grows by 100 a month to 1400, and the last two months
  // fall on a second page.
  for (int i = 0; i < 14; ++i) deposits.push_back(MakeEntry('D', i % 12 + 1, 1, 85 + i / 12, 100));
  AddEntries(sc.File("check1.dat"), deposits);
  const std::string graph = GraphKeys(1, " 1", "010101", "123199");
  sc.Type(graph + "{PgDn}{PgDn}");  // there is no third page
  RunPlot510(sc);
  EXPECT_EQ(sc.Text(17, 14, 8), "Jan  Feb");
  // The period runs to 1999, but the months stop at the last one with an entry, leaving March's
  // columns blank.
  EXPECT_EQ(sc.Text(17, 24, 3), "   ");
  EXPECT_EQ(sc.Text(18, 14, 3), "'86");
  // 1300 and 1400 on the scale of the whole graph, 200 a row.
  EXPECT_EQ(Height(sc, 14), 7);
  EXPECT_EQ(sc.Text(9, 6, 5), "$1400");
  EXPECT_EQ(sc.Text(19, 67, 11), "Page 2 of 2");
  sc.Type(graph + "{PgDn}{PgUp}");
  RunPlot510(sc);
  EXPECT_EQ(sc.Text(17, 69, 3), "Dec");
  EXPECT_EQ(Height(sc, 14), 1);
  EXPECT_EQ(sc.Text(19, 67, 11), "Page 1 of 2");
}

}  // namespace
}  // namespace tw::test
