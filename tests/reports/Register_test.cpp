// The check register and the list of deposits: lines, running balance,
// period, highlighting, paging, the summary and the stored balance.

#include <gtest/gtest.h>

#include "reports/ReportFixture.h"

namespace tw::test {
namespace {

// Deposit 100.00, check no. 101 of 30.00, cash purchase 20.00, interest
// 1.50, withdrawal 10.00.
std::vector<EntryRecord> FiveEntries() {
  // The place in the list gives the record number on the report, 1 to 5. The closing balance is
  // 100 - 30 + 1.50 - 10 = 61.50, as the cash purchase does not touch the account.
  return {MakeEntry('D', 1, 2, 85, 100, "Salary"), MakeEntry('C', 1, 5, 85, 30, "Grocer", 1, 101),
          MakeEntry('P', 1, 6, 85, 20, "Lunch", 1), MakeEntry('I', 1, 7, 85, 1.5, "Interest"),
          MakeEntry('W', 1, 8, 85, 10, "ATM", 3)};
}

// Screen row of summary row w (1-6): label, period total, account total.
std::string SummaryRow(const Scenario& sc, int w) {
  // Row 1 is screen row 7 and row 6 is screen row 12. Column 12 is where the label starts, and 52
  // columns reach the end of the account total.
  return sc.Text(6 + w, 12, 52);
}

TEST(Register, ListsEveryEntryWithTheBalanceAfterIt) {
  Scenario sc;
  AddCheckEntries(sc, FiveEntries());
  RunReports(sc, "1{Enter}" + Period());
  EXPECT_EQ(
      DetailLines(sc),
      (std::vector<std::string>{
          "   1   1/ 2/85 DEPOSIT      0  Salary                       $100.00     $100.00",
          "   2   1/ 5/85  101         1  Grocer                        $30.00      $70.00",
          "   3   1/ 6/85  CASH     Y  1  Lunch                         $20.00      $70.00",
          "   4   1/ 7/85 INTERST      0  Interest                       $1.50      $71.50",
          "   5   1/ 8/85 WTHDRWL      3  ATM                           $10.00      $61.50"}));
  // The heading: the period's dates around the title, the column heads.
  EXPECT_EQ(sc.Text(1, 2, 8), " 1/ 1/ 1");
  EXPECT_EQ(sc.Text(1, 21, 22), "TRANSACTION REPORT FOR");
  EXPECT_EQ(sc.Text(1, 72, 8), "12/31/99");
  EXPECT_EQ(PageOf(sc).Row(2), "");
  EXPECT_EQ(sc.Text(3, 1, 8), " REC  TR");
  EXPECT_EQ(sc.At(5, 80).ch, 205);
  // The list waits here for a key. The keys end at this point, so the list is still on the screen
  // to be examined.
  EXPECT_EQ(Prompt(sc), kSummaryPrompt);
}

// The further Enter moves on from the list to the summary, and the stored balance is checked after
// that.
TEST(Register, SummaryTotalsByTypeAndStoresTheBalance) {
  Scenario sc;
  AddCheckEntries(sc, FiveEntries(), 999.99);  // a drifted balance is put right
  RunReports(sc, "1{Enter}" + Period() + "{Enter}");
  EXPECT_EQ(sc.Text(5, 12, 56), "TRANSACTION TYPE   TOTAL FOR PERIOD    TOTAL FOR ACCOUNT");
  EXPECT_EQ(SummaryRow(sc, 1), "Deposits             $    100.00         $    100.00");
  EXPECT_EQ(SummaryRow(sc, 2), "Interest             $      1.50         $      1.50");
  EXPECT_EQ(SummaryRow(sc, 3), "Withdrawals          $     10.00         $     10.00");
  EXPECT_EQ(SummaryRow(sc, 4), "Checks               $     30.00         $     30.00");
  EXPECT_EQ(SummaryRow(sc, 5), "Cash Purchases       $     20.00         $     20.00");
  // Deposits and interest less withdrawals and checks: 100 + 1.50 - 10 - 30 = 61.50. The 20.00 of
  // cash purchases has its own row but is left out here.
  EXPECT_EQ(SummaryRow(sc, 6), "Credits-Debits       $     61.50         $     61.50");
  EXPECT_EQ(Prompt(sc), kDonePrompt);
  std::int16_t last_check = 0;
  EXPECT_DOUBLE_EQ(sc.Header("check1.dat", &last_check).balance, 61.5);
  // The withdrawal comes last and has no check number, so the result is 0 and not the 101 of the
  // earlier check.
  EXPECT_EQ(last_check, 0);  // the check number of the last entry read
}

// A damaged check file keeps its header through the summary: the stored
// balance and last check number are the one record of what the lost
// entries held. The summary is shown all the same, and the message every
// writer gives for such a file follows it.
TEST(Register, TheSummaryOfADamagedFileLeavesItsBytesAndSaysSo) {
  // cut_to is the length in bytes the file is cut down to after its five entries are written.
  struct Case {
    const char* what;
    std::uintmax_t cut_to;
  } cases[] = {
      {"cut to its header", 46},
      {"cut inside an entry", 200},
      {"cut inside its header", 10},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartDataFiles(sc.dir.path());
    // The balance 537.75 and check number 2 are not what these entries add up to, so a header
    // written anew would differ from the old bytes.
    AddEntries(sc.File("check1.dat"), FiveEntries(), 537.75, 2);
    std::filesystem::resize_file(sc.File("check1.dat"), c.cut_to);
    // Taken after the cut, since the damaged file is what must stay unchanged.
    const std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
    // Set up before the run, so that each {Dump} key adds the page then showing to the list.
    auto pages = RecordDumps(sc);
    // The first Enter shows the summary and the second leaves it for the message; each is dumped,
    // and x then answers the message and leads to the main menu.
    RunReports(sc, "1{Enter}" + Period() + "{Enter}{Dump}{Enter}{Dump}x");
    // Must stop the test on failure, since both pages are indexed below.
    ASSERT_EQ(pages->size(), 2u) << c.what;
    const ShownPage& summary = (*pages)[0];
    EXPECT_EQ(summary.Row(5).substr(11, 16), "TRANSACTION TYPE") << c.what;
    EXPECT_EQ(summary.Row(12).substr(11, 14), "Credits-Debits") << c.what;
    EXPECT_EQ(summary.Row(24), kDonePrompt) << c.what;
    EXPECT_EQ((*pages)[1].Row(9).substr(29), "START DATA FILES/BAD RECORD") << c.what;
    EXPECT_EQ(sc.Bytes("check1.dat"), before) << c.what;
    EXPECT_TRUE(sc.Shows("MAIN MENU")) << c.what;
  }
}

// The entries of 1/1/85 and 12/31/85 lie on the period's two ends and are listed; those a day
// outside it are not.
TEST(Register, PeriodIsInclusiveAtBothEndsAndTheBalanceCountsEarlierEntries) {
  Scenario sc;
  AddCheckEntries(
      sc, {MakeEntry('D', 12, 31, 84, 500, "Before"), MakeEntry('C', 1, 1, 85, 40, "First", 1, 7),
           MakeEntry('D', 12, 31, 85, 60, "Last"), MakeEntry('W', 1, 1, 86, 5, "After", 1)});
  RunReports(sc, "1{Enter}" + Period("010185", "123185"));
  ASSERT_EQ(DetailLines(sc).size(), 2u);
  // The number is the entry's place in the file, not a count of printed lines, so the first line
  // listed is 2.
  EXPECT_EQ(DetailLines(sc)[0].substr(0, 4), "   2");
  // The unlisted 500 is already in the balance: 500 - 40 = 460, then 460 + 60 = 520.
  EXPECT_EQ(Balances(sc), (std::vector<std::string>{"$460.00", "$520.00"}));

  // The same entries in a second scenario, because the first run ends on the list and this one has
  // to go on to the summary.
  Scenario summary;
  AddCheckEntries(
      summary,
      {MakeEntry('D', 12, 31, 84, 500, "Before"), MakeEntry('C', 1, 1, 85, 40, "First", 1, 7),
       MakeEntry('D', 12, 31, 85, 60, "Last"), MakeEntry('W', 1, 1, 86, 5, "After", 1)});
  RunReports(summary, "1{Enter}" + Period("010185", "123185") + "{Enter}");
  EXPECT_EQ(SummaryRow(summary, 1), "Deposits             $     60.00         $    560.00");
  EXPECT_EQ(SummaryRow(summary, 3), "Withdrawals          $      0.00         $      5.00");
  EXPECT_EQ(SummaryRow(summary, 4), "Checks               $     40.00         $     40.00");
  // For the period 60 - 40 = 20. For the account 560 - 40 - 5 = 515, so the entry after the period
  // is read and counted too.
  EXPECT_EQ(SummaryRow(summary, 6), "Credits-Debits       $     20.00         $    515.00");
}

// No date can be on or after 12/31/85 and also on or before 1/1/85, so no line qualifies.
TEST(Register, AReversedPeriodListsNothingButStillEndsWithTheSummary) {
  Scenario sc;
  AddCheckEntries(sc, FiveEntries());
  RunReports(sc, "1{Enter}" + Period("123185", "010185"));
  EXPECT_TRUE(DetailLines(sc).empty());
  EXPECT_EQ(sc.Text(1, 2, 8), "12/31/85");
  EXPECT_EQ(Prompt(sc), kSummaryPrompt);

  Scenario summary;
  AddCheckEntries(summary, FiveEntries());
  RunReports(summary, "1{Enter}" + Period("123185", "010185") + "{Enter}");
  // The entries are still read to the end: the period total stays 0.00 while the account total
  // comes to the full 61.50.
  EXPECT_EQ(SummaryRow(summary, 6), "Credits-Debits       $      0.00         $     61.50");
}

TEST(Register, DeletedEntriesAreMissingAndCountNowhere) {
  Scenario sc;
  std::vector<EntryRecord> entries = FiveEntries();
  // Inserted as record 2. It keeps its number, so the lines listed go from 1 to 3, and its 1000
  // must not reach the balance.
  entries.insert(entries.begin() + 1, MakeEntry('Z', 1, 3, 85, 1000, "Deleted", 1, 100));
  AddCheckEntries(sc, entries);
  RunReports(sc, "1{Enter}" + Period());
  std::vector<std::string> lines = DetailLines(sc);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].substr(0, 4), "   1");
  EXPECT_EQ(lines[1].substr(0, 4), "   3");
  EXPECT_EQ(Balances(sc).back(), "$61.50");
}

// Just the deposit is totalled: the stored balance ends at 100, although the 40 of type X and the
// 7 of type T are both listed.
TEST(Register, AnUnknownTypeShowsItsLetterAndCountsNowhere) {
  Scenario sc;
  AddCheckEntries(
      sc, {MakeEntry('D', 1, 2, 85, 100, "Salary"), MakeEntry('X', 1, 3, 85, 40, "Damaged", 1),
           MakeEntry('T', 1, 4, 85, 7, "Moved")});
  // Enter replaces the list with the summary, so the list is dumped first and the summary is read
  // from the final screen.
  auto pages = RecordDumps(sc);
  RunReports(sc, "1{Enter}" + Period() + "{Dump}{Enter}");
  ASSERT_EQ(pages->size(), 1u);
  std::vector<std::string> lines = DetailLines(pages->front());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].substr(15, 7), "X      ");
  EXPECT_EQ(lines[2].substr(15, 7), "TRANSFR");
  // Rows 2 to 5 are interest, withdrawals, checks and cash purchases. Columns 34 and 54 are where
  // the period and account amounts start.
  for (int w = 2; w <= 5; ++w) {
    EXPECT_EQ(sc.Text(6 + w, 34, 10), "      0.00") << w;
    EXPECT_EQ(sc.Text(6 + w, 54, 10), "      0.00") << w;
  }
  // A transfer moves the running balance but no summary row.
  EXPECT_DOUBLE_EQ(sc.Header("check1.dat").balance, 100);
}

// The balances are 100, 49.99, 50.00 and 49.995 against a minimum of 50. Comparing unrounded
// amounts would wrongly highlight the last line, which shows $50.00.
TEST(Register, ALineBelowTheMinimumBalanceIsHighlightedToTheCent) {
  Scenario sc;
  AddCheckEntries(
      sc,
      {MakeEntry('D', 1, 2, 85, 100, "Salary"), MakeEntry('C', 1, 3, 85, 50.01, "Low", 1, 1),
       MakeEntry('D', 1, 4, 85, 0.01, "Back to 50"),
       // 49.995 shows as 50.00 and is not below 50.
       MakeEntry('W', 1, 5, 85, 0.005, "Half a cent", 1)},
      0, 50);
  RunReports(sc, "1{Enter}" + Period());
  EXPECT_EQ(Balances(sc), (std::vector<std::string>{"$100.00", "$49.99", "$50.00", "$50.00"}));
  const Colors colors;
  // Looks at both column 1 and column 79, so a highlight covering just part of the line does not
  // pass.
  auto highlighted = [&](int row) {
    return sc.At(row, 1).fg == colors.highlight_fg && sc.At(row, 1).bg == colors.highlight_bg &&
           sc.At(row, 79).bg == colors.highlight_bg;
  };
  // The first entry is on screen row 6, so rows 6 to 9 are records 1 to 4.
  EXPECT_FALSE(highlighted(6));
  EXPECT_TRUE(highlighted(7));
  EXPECT_FALSE(highlighted(8));
  EXPECT_FALSE(highlighted(9));
}

TEST(Register, TheListOfDepositsShowsDepositsWithTheBalanceOfEveryEntry) {
  Scenario sc;
  AddCheckEntries(
      sc, {MakeEntry('D', 1, 2, 85, 100, "Salary"), MakeEntry('W', 1, 3, 85, 30, "ATM", 1),
           MakeEntry('D', 1, 4, 85, 50, "Refund"), MakeEntry('C', 1, 5, 85, 5, "Shop", 1, 9)});
  auto pages = RecordDumps(sc);
  // The register after it lists every entry again.
  RunReports(sc, "5{Enter}" + Period() + "{Dump}{Enter}{Dump}{Esc}1{Enter}" + Period());
  ASSERT_EQ(pages->size(), 2u);
  // The unlisted withdrawal still counts: 100 - 30 + 50 = 120.
  EXPECT_EQ(Balances((*pages)[0]), (std::vector<std::string>{"$100.00", "$120.00"}));
  // All four entries appear, so the choice of deposits alone does not carry over into the next
  // report of the same session.
  EXPECT_EQ(DetailLines(sc).size(), 4u);
  const ShownPage& summary = (*pages)[1];
  EXPECT_EQ(summary.Row(7).substr(11), "Deposits             $    150.00         $    150.00");
  // The period column adds up just the entries this report lists, the account column every type:
  // hence 0.00 beside 30.00.
  EXPECT_EQ(summary.Row(9).substr(11), "Withdrawals          $      0.00         $     30.00");
  EXPECT_EQ(summary.Row(12).substr(11), "Credits-Debits       $    150.00         $    115.00");
  // What is stored is the account total, 150 - 30 - 5 = 115, not the 150 of the deposits listed.
  EXPECT_DOUBLE_EQ(sc.Header("check1.dat").balance, 115);
}

TEST(Register, AGroupNumberZeroAndFlagsOfNShowAsTheyShould) {
  Scenario sc;
  EntryRecord deposit = MakeEntry('D', 1, 2, 85, 100, "Salary");
  deposit.tax_flag = ' ';
  EntryRecord check = MakeEntry('C', 1, 3, 85, 10, "Doctor", 2, 5);
  check.tax_flag = 'Y';
  check.verified_flag = 'Y';
  AddCheckEntries(sc, {deposit, check});
  RunReports(sc, "1{Enter}" + Period());
  // The six columns from 24 hold the two flags and the group number. Blank flags leave blanks, but
  // group 0 is printed as a digit.
  EXPECT_EQ(sc.Text(6, 24, 6), "     0");
  EXPECT_EQ(sc.Text(7, 24, 6), "Y Y  2");
}

}  // namespace
}  // namespace tw::test
