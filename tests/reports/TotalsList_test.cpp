// The totals listing: two names to a row, pages of 40 name records on the
// screen, the grand total, the printed listing and the final key; for the
// purchase groups and for the investment accounts.

#include "reports/TotalsList.h"

#include <gtest/gtest.h>

#include "reports/ReportFixture.h"

namespace tw::test {
namespace {

// Counts from 1, so name k stands beside amount k of SetTotals.
std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("Name " + std::to_string(i));
  return names;
}

// Amount k for name k.
void SetTotals(Scenario& sc) {
  // 1 + 2 + ... + 99 = 4950. The grand total is set apart from the amounts, and the listing shows
  // it as stored: the tests with fewer names expect 4950.00 too.
  for (int k = 1; k <= 99; ++k) sc.s.report.totals[k] = k;
  sc.s.report.grand_total = 4950;
  sc.s.report.title = "TOTALS";
}

struct Listing {
  // Held by pointer because the dump callback keeps a reference to the scenario: its address must
  // stay the same when the Listing is returned or moved.
  std::unique_ptr<Scenario> sc = std::make_unique<Scenario>();
  std::shared_ptr<std::vector<ShownPage>> pages;
  TotalsListEnd end = TotalsListEnd::kOther;
  // True if the listing returned by itself, false if the keys ran out first. The value of end
  // alone can't tell these apart, since it starts as kOther.
  bool ended = false;
};

// The listing of `count` group names shown with `keys`, the page before
// each {Dump} kept.
Listing ListGroups(int count, const std::string& keys, char output = kToScreen) {
  Listing l;
  StartDataFiles(l.sc->dir.path());
  AddNames(l.sc->File("GROUP1.dat"), Names(count));
  SetTotals(*l.sc);
  l.sc->s.report.output = output;
  l.pages = RecordDumps(*l.sc);
  l.sc->Type(keys);
  // With no key left for its last prompt the listing throws. The page then stays on the screen for
  // the test to read.
  try {
    l.end = ShowTotalsList(l.sc->s, TotalsNames::kPurchaseGroups);
    l.ended = true;
  } catch (const KeysExhausted&) {
  }
  return l;
}

// The 40 cells of one entry, half a screen row: number 2, blank 1, name 21, blanks and dollar sign
// 3, amount 10, blanks 3.
std::string Entry(int k) {
  std::string name = "Name " + std::to_string(k);
  name.resize(21, ' ');
  std::string number = k < 10 ? " " + std::to_string(k) : std::to_string(k);
  std::string amount = std::to_string(k) + ".00";
  return number + " " + name + "  $" + std::string(10 - amount.size(), ' ') + amount + "   ";
}

TEST(TotalsList, FiveNamesStandTwoToARow) {
  Listing l = ListGroups(5, "");
  const Scenario& sc = *l.sc;
  EXPECT_EQ(sc.Text(1, 1, 80),
            " 1/ 1/ 1        TOTALS" + std::string(41, ' ') + "      12/31/99   ");
  // The rule under the heading ends in column 78, as long as the 78 dashes of the printed listing.
  EXPECT_EQ(sc.At(2, 78).ch, 205);
  EXPECT_EQ(sc.At(2, 79).ch, ' ');
  EXPECT_EQ(sc.Text(3, 1, 80), Entry(1) + Entry(2));
  EXPECT_EQ(sc.Text(4, 1, 80), Entry(3) + Entry(4));
  EXPECT_EQ(sc.Text(5, 1, 80), Entry(5) + std::string(40, ' '));
  EXPECT_EQ(sc.Text(23, 29, 26), " Grand Total= $   4950.00 ");
}

// The first page holds 38 names, on rows 3 to 21, so names 39 and 40 go to a second page.
TEST(TotalsList, FortyNamesMakeTwoScreenPages) {
  Listing l = ListGroups(40, "{Dump}{Enter}");
  ASSERT_EQ(l.pages->size(), 1u);
  const ShownPage& first = l.pages->front();
  // A kept row has lost its trailing blanks, so the right entry ends with its amount, after 37
  // cells.
  EXPECT_EQ(first.Row(21), Entry(37) + Entry(38).substr(0, 37));
  EXPECT_EQ(first.Row(22), "");
  EXPECT_EQ(first.Row(24), "PRESS ENTER FOR NEXT PAGE");
  const Scenario& sc = *l.sc;
  EXPECT_EQ(sc.Text(3, 1, 80), Entry(39) + Entry(40));
  EXPECT_EQ(PageOf(sc).Row(4), "");
  EXPECT_EQ(sc.Text(1, 17, 6), "TOTALS");
  EXPECT_EQ(sc.Text(23, 29, 26), " Grand Total= $   4950.00 ");
}

TEST(TotalsList, NinetyNineNamesAreAllListed) {
  // Esc leaves the first page just as Enter does, so the dump keeps the second: names 39 to 78 on
  // rows 3 to 22, 40 names where the first page has 38.
  Listing l = ListGroups(99, "{Esc}{Dump}{Enter}");
  ASSERT_EQ(l.pages->size(), 1u);
  EXPECT_EQ(l.pages->front().Row(22), Entry(77) + Entry(78).substr(0, 37));
  const Scenario& sc = *l.sc;
  EXPECT_EQ(sc.Text(3, 1, 40), Entry(79));
  EXPECT_EQ(sc.Text(13, 1, 40), Entry(99));
  // Name 99 stands alone on its row: 40 cells less the 3 trailing blanks.
  EXPECT_EQ(PageOf(sc).Row(13).size(), 37u);
  EXPECT_EQ(sc.Text(23, 29, 26), " Grand Total= $   4950.00 ");
}

TEST(TotalsList, NoNamesShowsTheHeadingAndTheGrandTotal) {
  Listing l = ListGroups(0, "");
  EXPECT_EQ(PageOf(*l.sc).Row(3), "");
  EXPECT_EQ(l.sc->Text(23, 29, 26), " Grand Total= $   4950.00 ");
}

TEST(TotalsList, TheFinalKey) {
  EXPECT_EQ(ListGroups(1, "{Home}").end, TotalsListEnd::kHome);
  EXPECT_EQ(ListGroups(1, "{Esc}").end, TotalsListEnd::kOther);
  Listing enter = ListGroups(1, "{Enter}");
  // Shows that Enter really ended the listing; kOther would also be the result of keys that ran
  // out.
  EXPECT_TRUE(enter.ended);
  EXPECT_EQ(enter.end, TotalsListEnd::kOther);
}

// The entries are laid out as on the screen. With three names the last line is half full and must
// still be closed before the total; a form feed ends the report.
TEST(TotalsList, PrintedTwoEntriesALineThenTheGrandTotalOnItsOwn) {
  Listing odd = ListGroups(3, "", kToPrinter);
  EXPECT_EQ(odd.sc->printer.text, " 1/ 1/ 1        TOTALS" + std::string(41, ' ') +
                                      "      12/31/99\n" + std::string(78, '-') + "\n" + Entry(1) +
                                      Entry(2) + "\n" + Entry(3) +
                                      "\nGrand Total= $   4950.00\f\n");
  EXPECT_EQ(odd.sc->printer.reports, 1);
  EXPECT_EQ(odd.sc->Text(20, 29, 28), "Printing to the test printer");
  EXPECT_EQ(odd.sc->Text(24, 5, 42), "Press Home for Main Menu, Esc for Sub Menu");

  // A full line of entries is followed by the total with no empty line.
  Listing even = ListGroups(2, "", kToPrinter);
  EXPECT_EQ(even.sc->printer.text.substr(even.sc->printer.text.find(Entry(1))),
            Entry(1) + Entry(2) + "\nGrand Total= $   4950.00\f\n");
}

TEST(TotalsList, InvestmentAccountsComeFromTheirOwnNamesFile) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("GROUP1.dat"), {"Food"});
  AddNames(sc.File("INVCAT.DAT"), {"Savings", "Bonds"});
  SetTotals(sc);
  // No keys are typed, so the wait for the final key throws once the page is complete.
  EXPECT_THROW(ShowTotalsList(sc.s, TotalsNames::kInvestmentAccounts), KeysExhausted);
  // Both files have a first name, so Savings in place of Food shows which file was read.
  EXPECT_EQ(sc.Text(3, 1, 20), " 1 Savings          ");
  EXPECT_EQ(sc.Text(3, 41, 20), " 2 Bonds            ");
  // The investment names file is still the one in slot 1 after the listing has ended.
  EXPECT_EQ(sc.s.files.slot1_name(), "INVCAT.DAT");
}

}  // namespace
}  // namespace tw::test
