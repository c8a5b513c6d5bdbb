// Report pages on the screen: 17 lines a page, the prompts, paging forwards
// and back with the same balances and totals, the ways out, summaries-only
// mode and the period form's own exits.

#include <gtest/gtest.h>

#include <fstream>

#include "reports/ReportFixture.h"

namespace tw::test {
namespace {

// `count` deposits of 1.00, 2.00, ... dated 1/1/85, 1/2/85, ...
std::vector<EntryRecord> Deposits(int count) {
  std::vector<EntryRecord> entries;
  // Months are cut to 28 days so that each date exists: entry 28 is 1/28, entry 29 is 2/1. Past
  // 336 entries the month would reach 13. As the amounts count up, the balance after n entries is
  // n(n+1)/2, which tells by itself how many were added.
  for (int i = 1; i <= count; ++i)
    entries.push_back(MakeEntry('D', 1 + (i - 1) / 28, 1 + (i - 1) % 28, 85, i, "Deposit"));
  return entries;
}

std::string FirstColumn(const std::vector<std::string>& lines, std::size_t i) {
  // The entry number fills the first four columns. at() throws if the page has fewer lines than
  // expected, rather than reading past the end.
  return lines.at(i).substr(0, 4);
}

// The dump is taken while the first page waits at its prompt, because the PgDn after it replaces
// that page. What is on the screen at the end is the second page, with the one entry left over and
// the prompt that leads to the summary.
TEST(ReportPaging, SeventeenLinesAPageThenThePrompt) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(18));
  auto pages = RecordDumps(sc);
  RunReports(sc, "1{Enter}" + Period() + "{Dump}{PgDn}");
  ASSERT_EQ(pages->size(), 1u);
  const ShownPage& first = pages->front();
  EXPECT_EQ(DetailLines(first).size(), 17u);
  EXPECT_EQ(first.Row(24), kNextPagePrompt);
  EXPECT_EQ(DetailLines(sc).size(), 1u);
  EXPECT_EQ(FirstColumn(DetailLines(sc), 0), "  18");
  EXPECT_EQ(Prompt(sc), kSummaryPrompt);
}

// A full page that is also the last must not offer a next page. The single Enter has to reach the
// summary: an extra prompt or an empty second page would use it up.
TEST(ReportPaging, ASeventeenthLineThatIsTheLastShowsTheEndPromptOnce) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(17));
  auto pages = RecordDumps(sc);
  RunReports(sc, "1{Enter}" + Period() + "{Dump}{Enter}");
  ASSERT_EQ(pages->size(), 1u);
  EXPECT_EQ(DetailLines(pages->front()).size(), 17u);
  EXPECT_EQ(pages->front().Row(24), kSummaryPrompt);
  EXPECT_EQ(sc.Text(5, 12, 16), "TRANSACTION TYPE");
}

TEST(ReportPaging, PagingBackAndForthShowsTheSamePagesAndTotals) {
  // This run goes forwards only and gives the summary that the run with paging back must match.
  Scenario straight;
  AddCheckEntries(straight, Deposits(40));
  RunReports(straight, "1{Enter}" + Period() + "{PgDn}{PgDn}{Enter}");
  const ShownPage summary_straight = PageOf(straight);

  Scenario sc;
  AddCheckEntries(sc, Deposits(40));
  auto pages = RecordDumps(sc);
  // Forty entries make pages of 17, 17 and 6 lines. The dumps catch page 2, page 3, page 2 again
  // after PgUp and page 3 again after PgDn.
  RunReports(sc, "1{Enter}" + Period() + "{PgDn}{Dump}{PgDn}{Dump}{PgUp}{Dump}{PgDn}{Dump}{Enter}");
  ASSERT_EQ(pages->size(), 4u);
  const ShownPage& page2 = (*pages)[0];
  const ShownPage& page3 = (*pages)[1];
  EXPECT_EQ(FirstColumn(DetailLines(page2), 0), "  18");
  EXPECT_EQ(Balances(page2).front(), "$171.00");  // 1 + 2 + ... + 18
  EXPECT_EQ(DetailLines(page3).size(), 6u);
  EXPECT_EQ((*pages)[2].rows, page2.rows);
  EXPECT_EQ((*pages)[3].rows, page3.rows);
  // Entries walked a second time must not be added to the totals again. The account total stays 40
  // * 41 / 2 = 820.
  EXPECT_EQ(PageOf(sc).rows, summary_straight.rows);
  EXPECT_EQ(sc.Text(7, 54, 10), "    820.00");
}

// Home leaves the report only at its last prompts. At a next-page prompt it turns the page like
// PgDn, so the screen ends on entry 18.
TEST(ReportPaging, PgUpOnTheFirstPageShowsItAgainAndHomeBeforeTheEndTurnsThePage) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(20));
  auto pages = RecordDumps(sc);
  RunReports(sc, "1{Enter}" + Period() + "{Dump}{PgUp}{Dump}{Home}");
  ASSERT_EQ(pages->size(), 2u);
  EXPECT_EQ((*pages)[1].rows, (*pages)[0].rows);
  EXPECT_EQ(FirstColumn(DetailLines(sc), 0), "  18");
}

// The header starts with 12.34, which no sum of these whole amounts can give, so finding it
// unchanged shows that nothing was written. A report of the same entries that reaches its summary
// stores 210.
TEST(ReportPaging, EscMidReportLeavesForTheReportsMenuAndStoresNothing) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(20), 12.34);
  RunReports(sc, "1{Enter}" + Period() + "{Esc}");
  EXPECT_TRUE(sc.Shows("Checking Account Reports Menu"));
  EXPECT_DOUBLE_EQ(sc.Header("check1.dat").balance, 12.34);
}

TEST(ReportPaging, HomeAtTheEndLeavesForTheMainMenu) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(3));
  RunReports(sc, "1{Enter}" + Period() + "{Enter}{Home}");
  EXPECT_TRUE(sc.Shows("        MAIN MENU"));
  // The balance stored at the summary is 1 + 2 + 3, and leaving with Home keeps it.
  EXPECT_DOUBLE_EQ(sc.Header("check1.dat").balance, 6);
}

// Esc on the form goes to the main menu, whereas Esc within a report goes to the reports menu.
TEST(ReportPaging, EscOnThePeriodFormLeavesForTheMainMenu) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(3));
  RunReports(sc, "1{Enter}{Esc}");
  EXPECT_TRUE(sc.Shows("        MAIN MENU"));
}

// The cursor must return to the part of the date that is wrong. Month, day and year start at
// columns 41, 44 and 47, with the start date on row 10 and the end date on row 11. The cases are
// month 13, day 32, year 00 and, in the end date, day 00.
TEST(ReportPaging, AnImpossibleDateIsADataErrorOnItsSlot) {
  const std::string data_error =
      "\xB0\xB0\xB1\xB1\xB2\xB2\xDB\xDB DATA ERROR \xDB\xDB\xB2\xB2\xB1\xB1\xB0\xB0";
  struct Case {
    const char* keys;
    int cursor_col;
    int cursor_row;
  };
  const Case cases[] = {{"130185123185 {Enter}", 41, 10},
                        {"013285123185 {Enter}", 44, 10},
                        {"010100123185 {Enter}", 47, 10},
                        {"010185120085 {Enter}", 44, 11}};
  for (const Case& c : cases) {
    Scenario sc;
    AddCheckEntries(sc, Deposits(3));
    RunReports(sc, std::string("1{Enter}") + c.keys);
    EXPECT_EQ(sc.Text(25, 29, 28), data_error) << c.keys;
    EXPECT_EQ(sc.s.screen().cursor_row(), c.cursor_row) << c.keys;
    EXPECT_EQ(sc.s.screen().cursor_col(), c.cursor_col) << c.keys;
  }
}

// Esc leaves the register, then 2 opens the form of a different report, which must come up with
// the same dates. Leading zeros are shown as blanks.
TEST(ReportPaging, ThePeriodIsKeptForTheNextReport) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(3));
  RunReports(sc, "1{Enter}" + Period("020385", "110986") + "{Esc}2{Enter}");
  EXPECT_EQ(sc.Text(10, 29, 31), "Start date:  2/ 3/85 [MM/DD/YY]");
  EXPECT_EQ(sc.Text(11, 29, 20), "End date:   11/ 9/86");
}

TEST(ReportPaging, AnyOtherDestinationLetterMeansTheScreen) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(3));
  RunReports(sc, "1{Enter}" + Period("010101", "123199", "x"));
  EXPECT_EQ(DetailLines(sc).size(), 3u);
  EXPECT_EQ(sc.printer.text, "");
}

TEST(ReportPaging, AnEmptyFileEndsTheReportInTheCheckingMenu) {
  Scenario sc;
  AddCheckEntries(sc, {});
  RunReports(sc, "1{Enter}" + Period());
  EXPECT_TRUE(sc.Shows("CHECKING ACCOUNT MENU"));
}

// This mode ends with the done prompt, not the summary prompt. PgUp makes it walk the file again
// from cleared totals: without that, the second summary would show 420 instead of 1 + 2 + ... + 20
// = 210.
TEST(ReportPaging, SummariesOnlyGoesStraightToTheSummaryAndPgUpWalksAgain) {
  Scenario sc;
  AddCheckEntries(sc, Deposits(20));
  auto pages = RecordDumps(sc);
  RunReports(sc, "1{Enter}" + Period("010101", "123199", "s") + "{Dump}{PgUp}");
  ASSERT_EQ(pages->size(), 1u);
  EXPECT_EQ(pages->front().Row(24), kDonePrompt);
  EXPECT_EQ(pages->front().Row(7).substr(11),
            "Deposits             $    210.00         $    210.00");
  EXPECT_EQ(PageOf(sc).rows, pages->front().rows);
  EXPECT_DOUBLE_EQ(sc.Header("check1.dat").balance, 210);
}

// A report cut short leaves its state behind; the next one starts afresh.
TEST(ReportPaging, SummariesOnlyOfAnEmptyFileShowsZerosWhateverCameBefore) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  AddEntries(sc.File("check2.dat"), Deposits(20));
  sc.s.files.SetAccountFiles(2);
  // Account 2's register is left with Esc at its first page, which decides
  // its way out; then the empty account 1 is reported in summaries-only mode.
  RunReports(sc, "1{Enter}" + Period() + "{Esc}");
  // The same session goes on, so its report state still holds what account 2's first page added.
  sc.s.files.SetAccountFiles(1);
  sc.Type("1{Enter}" + Period("010101", "123199", "S"));
  sc.Run(Destination::kReportsMenu);
  // Rows 7 to 12 are the summary's six types, and column 34 starts the period totals.
  for (int row = 7; row <= 12; ++row) EXPECT_EQ(sc.Text(row, 34, 10), "      0.00") << row;
  EXPECT_EQ(Prompt(sc), kDonePrompt);
}

// The largest file a 16-bit NextRecord allows, written in one go.
void WriteFullCheckFile(const std::filesystem::path& file, int entries) {
  std::ofstream out(file, std::ios::binary);
  AccountHeader header;
  // The header is record 1 and the entries follow from record 2, so the next free record is
  // entries + 2. For 32765 entries that is 32767, the highest value the field can hold; one entry
  // more would overflow it.
  header.next_record = static_cast<std::int16_t>(entries + 2);
  EntryBytes bytes = EncodeHeader(header, 0);
  out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (int i = 1; i <= entries; ++i) {
    bytes = EncodeEntry(MakeEntry('D', 1, 1, 85, 1, "Deposit"));
    out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
}

// Entry numbers of five digits overflow their column and wrap, so the
// pages are checked through the page table and the summary.
TEST(ReportPaging, ThePageTableHoldsEveryPageOfTheLargestFile) {
  constexpr int kEntries = 32765;  // records 2 to 32766
  // Rounded up, this gives 1928: 1927 full pages hold 32759 entries and the last page holds 6.
  constexpr int kPages = (kEntries + 16) / 17;
  Scenario sc;
  StartDataFiles(sc.dir.path());
  WriteFullCheckFile(sc.File("check1.dat"), kEntries);
  std::string keys = "1{Enter}" + Period();
  for (int page = 1; page < kPages; ++page) keys += "{PgDn}";
  // One step back and forth at the end makes the report use its table near the last slots before
  // the summary comes.
  RunReports(sc, keys + "{PgUp}{PgDn}{Enter}");
  const ReportState& r = sc.s.report;
  EXPECT_EQ(r.page_index, kPages);
  for (int page : {1, kPages - 2, kPages - 1}) {
    // A slot holds the record of its page's last entry and the balance after it. Entry 17 is in
    // record 18, so page 1 has record 18 and, at 1.00 an entry, balance 17.
    EXPECT_EQ(r.page_table[page].record, 1 + 17 * page) << page;
    EXPECT_DOUBLE_EQ(r.page_table[page].balance, 17 * page) << page;
  }
  EXPECT_EQ(r.page_table[kPages].record, kEntries + 1);
  EXPECT_EQ(sc.Text(7, 54, 10), "  32765.00");
}

}  // namespace
}  // namespace tw::test
