// The summary of purchases and the detail of one group.

#include <gtest/gtest.h>

#include "reports/ReportFixture.h"

namespace tw::test {
namespace {

// Checks of 30.00 and 20.00 in group 2, a cash purchase of 5.00 in group 1,
// a deposit of 100.00; a check of group 2 outside 1985 and a deleted one.
std::vector<EntryRecord> Purchases() {
  // The order fixes the record numbers that the detail list shows: Landlord is 1 and Repairs is 4.
  // The deposit is given no group.
  return {MakeEntry('C', 1, 5, 85, 30, "Landlord", 2, 101),
          MakeEntry('D', 1, 6, 85, 100, "Salary"),
          MakeEntry('P', 1, 7, 85, 5, "Bakery", 1),
          MakeEntry('C', 1, 8, 85, 20, "Repairs", 2, 102),
          MakeEntry('C', 1, 9, 86, 70, "Next year", 2, 103),
          MakeEntry('Z', 1, 9, 85, 9, "Deleted", 2, 104)};
}

TEST(PurchasesSummary, TotalsThePeriodsSpendingByGroup) {
  Scenario sc;
  AddCheckEntries(sc, Purchases());
  // Choice 3 is the summary, and Period supplies the first and last day. For 1985 that leaves 30 +
  // 20 = 50 in group 2 and 5 in group 1.
  RunReports(sc, "3{Enter}" + Period("010185", "123185"));
  EXPECT_EQ(sc.Text(1, 1, 8), " 1/ 1/85");
  EXPECT_EQ(sc.Text(1, 17, 25), "SUMMARY OF PURCHASES FOR ");
  EXPECT_EQ(sc.Text(1, 70, 8), "12/31/85");
  // Two groups share a row, each in a half of 40 columns. A group without spending is still
  // listed, with 0.00, as the next row shows.
  EXPECT_EQ(sc.Text(3, 1, 80),
            " 1 Food                   $      5.00    2 Rent                   $     50.00   ");
  EXPECT_EQ(sc.Text(4, 1, 40), " 3 Car                    $      0.00   ");
  // The grand total is 5 + 50 = 55: the deposit, the 1986 check and the deleted entry stay out of
  // it.
  EXPECT_EQ(sc.Text(23, 29, 26), " Grand Total= $     55.00 ");
  EXPECT_EQ(sc.Text(24, 5, 42), "Press Home for Main Menu, Esc for Sub Menu");
}

TEST(PurchasesSummary, AGroupNumberNoGroupCanHaveCountsInNoGroup) {
  Scenario sc;
  std::vector<EntryRecord> entries = Purchases();
  // Neither 150 nor -3 belongs to a named group, so neither may be used to pick a group's total.
  // The amounts still count as spending: 55 + 7 + 4 = 66.
  entries.push_back(MakeEntry('C', 2, 1, 85, 7, "Damaged", 150, 105));
  entries.push_back(MakeEntry('C', 2, 1, 85, 4, "Damaged", -3, 106));
  AddCheckEntries(sc, entries);
  RunReports(sc, "3{Enter}" + Period("010185", "123185"));
  EXPECT_EQ(sc.Text(3, 27, 11), "$      5.00");
  EXPECT_EQ(sc.Text(3, 67, 11), "$     50.00");
  EXPECT_EQ(sc.Text(23, 29, 26), " Grand Total= $     66.00 ");
}

TEST(PurchasesSummary, HomeLeadsToTheMainMenuAnyOtherKeyToTheReportsMenu) {
  struct Case {
    const char* key;
    const char* shows;
  };
  for (const Case& c :
       {Case{"{Home}", "        MAIN MENU"}, Case{"{Esc}", "Checking Account Reports Menu"},
        Case{"{Enter}", "Checking Account Reports Menu"}}) {
    Scenario sc;
    AddCheckEntries(sc, Purchases());
    // The last key is pressed while the summary is on the screen, so it alone decides which menu
    // follows.
    RunReports(sc, "3{Enter}" + Period() + c.key);
    EXPECT_TRUE(sc.Shows(c.shows)) << c.key;
  }
}

TEST(GroupDetail, ListsTheGroupsSpendingWithARunningTotal) {
  Scenario sc;
  AddCheckEntries(sc, Purchases());
  // The slot for the group is two characters wide, so a one-digit number is typed with a blank
  // after it.
  RunReports(sc, "4{Enter}2 {Enter}" + Period("010185", "123185"));
  // The first column is the record's number in the file, not a count of lines, hence 1 and then 4.
  // The last column adds up as it goes: 30, then 30 + 20 = 50.
  EXPECT_EQ(DetailLines(sc),
            (std::vector<std::string>{
                "   1   1/ 5/85   101      Landlord                      $30.00        $30.00",
                "   4   1/ 8/85   102      Repairs                       $20.00        $50.00"}));
  EXPECT_EQ(sc.Text(1, 21, 45), "LIST OF PURCHASES FOR: Rent                  ");
  EXPECT_EQ(PageOf(sc).Row(3),
            " REC  TRANSA'N  CHECK  T         REMARKS             TRANSAC'N       TOTAL $");
  EXPECT_EQ(Prompt(sc), kDonePrompt);
}

TEST(GroupDetail, CashAndWithdrawalsAndTheTaxFlag) {
  Scenario sc;
  EntryRecord cash = MakeEntry('P', 1, 7, 85, 5, "Bakery", 1);
  cash.tax_flag = 'Y';
  // The withdrawal and the last check both carry number 0, yet one shows WDL and the other 0: the
  // entry's type picks the label, not a missing number.
  AddCheckEntries(sc, {cash, MakeEntry('W', 1, 8, 85, 15, "ATM", 1, 0),
                       MakeEntry('C', 1, 9, 85, 2, "Zero number", 1, 0)});
  RunReports(sc, "4{Enter}1 {Enter}" + Period());
  EXPECT_EQ(DetailLines(sc),
            (std::vector<std::string>{
                "   1   1/ 7/85   CASH  Y  Bakery                         $5.00         $5.00",
                "   2   1/ 8/85   WDL      ATM                           $15.00        $20.00",
                "   3   1/ 9/85   0        Zero number                    $2.00        $22.00"}));
}

TEST(GroupDetail, TheTitleStaysOnEveryPageAlsoAfterPagingBack) {
  std::vector<EntryRecord> entries;
  // Twenty checks of 1.00 make each running total equal to its line's position, so a lost or
  // repeated line at a page break is easy to spot.
  for (int i = 1; i <= 20; ++i) entries.push_back(MakeEntry('C', 1, i, 85, 1, "Check", 3, i));
  Scenario sc;
  AddCheckEntries(sc, entries);
  // Recording must be set up before the run, because the pages are captured by the {Dump} keys
  // while the report is showing.
  auto pages = RecordDumps(sc);
  RunReports(sc, "4{Enter}3 {Enter}" + Period() + "{Dump}{PgDn}{Dump}{PgUp}{Dump}");
  ASSERT_EQ(pages->size(), 3u);
  for (const ShownPage& page : *pages)
    EXPECT_EQ(page.Row(1).substr(20),
              "LIST OF PURCHASES FOR: Car" + std::string(19 + 6, ' ') + "12/31/99");
  // The second page opens at 18.00, so the first holds 17 lines and the running total carries over
  // instead of starting again.
  EXPECT_EQ(Balances((*pages)[1]), (std::vector<std::string>{"$18.00", "$19.00", "$20.00"}));
  // Paging back must restore the first page in full, its totals included, and not go on adding to
  // them.
  EXPECT_EQ((*pages)[2].rows, (*pages)[0].rows);
}

TEST(GroupDetail, ZeroPagesTheNamesAndAGroupBeyondTheLastIsAskedAgain) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  std::vector<std::string> names;
  // Thirty names are more than one screen of the list holds: group 25 is missing at first and
  // appears only after 0 is entered.
  for (int i = 1; i <= 30; ++i) names.push_back("Group " + std::to_string(i));
  AddNames(sc.File("GROUP1.dat"), names);
  AddEntries(sc.File("check1.dat"), Purchases());
  RunReports(sc, "4{Enter}");
  EXPECT_EQ(sc.Text(5, 29, 32), "DETAILED PURCHASES LIST BY GROUP");
  EXPECT_EQ(sc.Text(8, 29, 32), "[  ] SELECT A GROUP, PRESS ENTER");
  EXPECT_TRUE(sc.Shows("  1 Group 1"));
  EXPECT_FALSE(sc.Shows(" 25 Group 25"));

  Scenario next;
  StartDataFiles(next.dir.path());
  AddNames(next.File("GROUP1.dat"), names);
  RunReports(next, "4{Enter}0 {Enter}");
  EXPECT_TRUE(next.Shows(" 25 Group 25"));
  // After paging, the cursor is back at the first position of the slot, whose opening bracket
  // stands in column 29, ready for a number.
  EXPECT_EQ(next.s.screen().cursor_row(), 8);
  EXPECT_EQ(next.s.screen().cursor_col(), 30);

  // With 30 groups, 31 is the first number too high, and -1 covers the other side. Both bring the
  // question back with that part of row 25 left blank.
  for (const char* keys : {"4{Enter}31{Enter}", "4{Enter}-1{Enter}"}) {
    Scenario beyond;
    StartDataFiles(beyond.dir.path());
    AddNames(beyond.File("GROUP1.dat"), names);
    RunReports(beyond, keys);
    EXPECT_TRUE(beyond.Shows("DETAILED PURCHASES LIST BY GROUP")) << keys;
    EXPECT_EQ(beyond.Text(25, 29, 10), std::string(10, ' ')) << keys;
  }

  Scenario esc;
  AddCheckEntries(esc, Purchases());
  RunReports(esc, "4{Enter}{Esc}");
  EXPECT_TRUE(esc.Shows("Checking Account Reports Menu"));
}

}  // namespace
}  // namespace tw::test
