// Bills Ahead and Forecast in plot510: the bills falling due, the forecast
// of an account with its graph, picture and printout, and the expected
// income's form.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "companion/CompanionScenario.h"
#include "console/Glyphs.h"
#include "forecast/ForecastFixture.h"

namespace tw::test {
namespace {

// The scenarios' current date, from which the expected dates, "days late" and "in N days" are
// reckoned. It lies close to the year's end so that 42 days reach 01/31/27: 11 days to 12/31 and
// 31 more.
constexpr const char* kToday = "12-20-2026";

// A data set of two accounts: account 1 with $1000 and a minimum balance of
// $500, account 2 with $50; bills of both, one overdue and one on the 31st,
// and the salary of account 1.
void WriteDataSet(const std::filesystem::path& dir) {
  StartCompanionData(dir);
  std::ofstream(dir / kAccountNamesFile) << "Joint\r\nSavings\r\n";
  AddEntries(dir / "check1.dat", {}, 1000.00, 0, 500);
  AddEntries(dir / "check2.dat", {}, 50.00);
  // The order of the bills matters: the first is counted as record 2, so the fifth, of month 13,
  // is reported as record 6. A bill put in before it changes that number in the expected lines. An
  // 'M' bill comes back every month, so Phone falls due on 12/31 and again on 01/31.
  AddEntries(dir / "unpaid.dat", {
                                     UnpaidBill(12, 31, 26, 45.00, "Phone", 1, 'M'),
                                     UnpaidBill(1, 5, 27, 80.00, "Insurance", 2, 'Y'),
                                     UnpaidBill(12, 10, 26, 20.00, "Water", 1, 'N'),
                                     UnpaidBill(1, 31, 27, 800.00, "Rent", 1, 'M'),
                                     UnpaidBill(13, 1, 27, 5.00, "Month 13", 1, 'N'),
                                 });
  WriteIncomeFile(dir / kIncomeFile, {Income(1, 31, 27, 1600.00, "Salary", 1)});
}

// Looks at one cell only and needs both colours to match, so the tests pick a column to stand for
// the row.
bool Highlighted(const Scenario& sc, int row, int col) {
  return sc.At(row, col).bg == sc.s.colors.highlight_bg &&
         sc.At(row, col).fg == sc.s.colors.highlight_fg;
}

std::string Trimmed(std::string text) {
  // For a text of blanks only, find_last_not_of returns npos, and adding 1 wraps it to 0. The
  // whole text is then erased, which lets blank rows compare equal to "".
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(BillsAhead, ListsWhatFallsDueOverTheYearsEndOverdueBillsFirst) {
  Scenario sc({}, kToday);
  WriteDataSet(sc.dir.path());
  // Tab passes over the account field and leaves it unchanged, and 042 fills the three digits of
  // the days field.
  sc.Type("3{Enter}1{Enter}{Tab}042{Enter}");  // every account, 42 days
  RunPlot510(sc);
  const std::vector<std::string> expected = {
      "BILLS AHEAD, ALL ACCOUNTS",
      "42 days from 12/20/26 to 01/31/27",
      "",
      " Due       Acct  Payee                         Amount  When",
      "*12/10/26   1    Water                         -20.00  10 days late",
      " 12/31/26   1    Phone                         -45.00  in 11 days",
      " 01/05/27   2    Insurance                     -80.00  in 16 days",
      " 01/31/27   1    Phone                         -45.00  in 42 days",
      " 01/31/27   1    Rent                         -800.00  in 42 days",
      " 01/31/27   1    Salary                       1600.00  in 42 days",
      "Left out: unpaid.dat record 6, Month 13: no such date",
  };
  // The list starts on screen row 4, so expected[4], the overdue water bill, is the row 8 whose
  // highlight is checked below. The bills due on 01/31/27 also show that the last day of the
  // period is included.
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(Trimmed(sc.Text(4 + static_cast<int>(i), 2, 78)), expected[i]) << i;
  EXPECT_TRUE(Highlighted(sc, 8, 2));
  EXPECT_TRUE(Highlighted(sc, 8, 40));
  EXPECT_FALSE(Highlighted(sc, 9, 2));

  // Account 2 alone; the form keeps the days.
  sc.Type("3{Enter}1{Enter}{Tab}042{Enter}{Esc} 2{Enter}");
  RunPlot510(sc);
  EXPECT_EQ(Trimmed(sc.Text(4, 2, 78)), "BILLS AHEAD, ACCOUNT 2: Savings");
  EXPECT_EQ(Trimmed(sc.Text(8, 2, 78)),
            " 01/05/27   2    Insurance                     -80.00  in 16 days");
  // The bill of month 13 belongs to account 1 but is still reported here: the lines on entries
  // left out do not follow the chosen account.
  EXPECT_EQ(Trimmed(sc.Text(9, 2, 78)), "Left out: unpaid.dat record 6, Month 13: no such date");
}

TEST(BillsAhead, TheFormRefusesAnAccountOrDaysOutOfRange) {
  // The longest period the form takes is 366 days, which the long printout below uses, so 367 is
  // the first number refused.
  for (const char* keys : {"11{Enter}", "{Tab}367{Enter}"}) {
    Scenario sc({}, kToday);
    WriteDataSet(sc.dir.path());
    sc.Type(std::string("3{Enter}1{Enter}") + keys);
    RunPlot510(sc);
    EXPECT_TRUE(sc.Shows("DATA ERROR")) << keys;
    EXPECT_TRUE(sc.Shows("BILLS AHEAD")) << keys;
  }
}

// The forecast of account 1 over 45 days: the overdue bill counting today,
// the bill on the 31st, the lowest balance below the minimum.
const std::vector<std::string> kForecastOfJoint = {
    "FORECAST OF CHECKING ACCOUNT 1: Joint",
    "45 days from 12/20/26 to 02/03/27, minimum balance $500",
    "Lowest balance $90.00 on 01/31/27, below the minimum balance",
    "Balance today $1000.00",
};

TEST(Forecast, ShowsTheLowestBalanceAndTheBillBelowTheMinimumHighlighted) {
  Scenario sc({}, kToday);
  WriteDataSet(sc.dir.path());
  sc.Type("3{Enter}2{Enter}{Tab}045{Enter}");
  RunPlot510(sc);
  std::vector<std::string> expected = kForecastOfJoint;
  // The balances run on from $1000: 980, 935, 890, then 90 after the rent, the first below the
  // minimum of 500. The salary of the same day comes after the rent and brings 1690. If it were
  // counted first, the balance would never fall below the minimum.
  expected.insert(expected.end(),
                  {"", " Date      Payee                         Change     Balance",
                   " 12/20/26  Water                         -20.00      980.00  10 days late",
                   " 12/31/26  Phone                         -45.00      935.00",
                   " 01/31/27  Phone                         -45.00      890.00",
                   "*01/31/27  Rent                         -800.00       90.00",
                   " 01/31/27  Salary                       1600.00     1690.00",
                   "Left out: unpaid.dat record 6, Month 13: no such date"});
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(Trimmed(sc.Text(4 + static_cast<int>(i), 2, 78)), expected[i]) << i;
  EXPECT_TRUE(Highlighted(sc, 6, 2));  // the lowest balance
  EXPECT_FALSE(Highlighted(sc, 7, 2));
  // expected[9], the rent, stands on row 13. The phone bill above it leaves $890, still over the
  // minimum, so that row stays plain.
  EXPECT_TRUE(Highlighted(sc, 13, 30));  // the rent
  EXPECT_FALSE(Highlighted(sc, 12, 30));

  // Account 2's own bill and nothing of account 1's; below zero.
  sc.Type("3{Enter}2{Enter} 2{Enter}");
  RunPlot510(sc);
  // Account 2 starts with $50, and the insurance of $80 takes it to -$30.
  EXPECT_EQ(Trimmed(sc.Text(6, 2, 78)), "Lowest balance -$30.00 on 01/05/27, below zero");
  EXPECT_EQ(Trimmed(sc.Text(10, 2, 78)),
            "*01/05/27  Insurance                     -80.00      -30.00");
  EXPECT_TRUE(Highlighted(sc, 10, 2));
  EXPECT_EQ(Trimmed(sc.Text(11, 2, 78)), "Left out: unpaid.dat record 6, Month 13: no such date");
}

TEST(Forecast, AMonthlyBillOnThe31stFallsOnFebruarysLastDay) {
  Scenario sc({}, "01-15-2027");
  StartCompanionData(sc.dir.path());
  AddEntries(sc.File("check1.dat"), {}, 1000.00);
  AddEntries(sc.File("unpaid.dat"), {UnpaidBill(1, 31, 27, 100.00, "Rent", 1, 'M')});
  // From 01/15/27, 75 days reach exactly 03/31/27: 16 days to the end of January, 28 for February
  // and 31 for March. A shorter period would lose the third payment.
  sc.Type("3{Enter}2{Enter}{Tab}075{Enter}");
  RunPlot510(sc);
  EXPECT_EQ(Trimmed(sc.Text(10, 2, 78)),
            " 01/31/27  Rent                         -100.00      900.00");
  EXPECT_EQ(Trimmed(sc.Text(11, 2, 78)),
            " 02/28/27  Rent                         -100.00      800.00");
  // March is back on the 31st: the shortened day of February is not carried on to the months after
  // it.
  EXPECT_EQ(Trimmed(sc.Text(12, 2, 78)),
            " 03/31/27  Rent                         -100.00      700.00");
  EXPECT_EQ(Trimmed(sc.Text(13, 2, 78)), "");
  EXPECT_EQ(sc.Entry("unpaid.dat", 1).day, 31);  // the stored bill as it was
  EXPECT_EQ(sc.Entry("unpaid.dat", 1).month, 1);
}

TEST(Forecast, IsPrintedWholeThroughTheReportOutput) {
  Scenario sc({}, kToday);
  WriteDataSet(sc.dir.path());
  sc.Type("3{Enter}2{Enter}{Tab}045{Enter}p");
  RunPlot510(sc);
  std::vector<std::string> expected = kForecastOfJoint;
  // On paper a rule of 78 dashes takes the place of the screen's blank row, and a form feed ends
  // the page. The lines are compared untrimmed, so trailing blanks would fail the test.
  expected.insert(
      expected.end(),
      {std::string(78, '-'), " Date      Payee                         Change     Balance",
       " 12/20/26  Water                         -20.00      980.00  10 days late",
       " 12/31/26  Phone                         -45.00      935.00",
       " 01/31/27  Phone                         -45.00      890.00",
       "*01/31/27  Rent                         -800.00       90.00",
       " 01/31/27  Salary                       1600.00     1690.00",
       "Left out: unpaid.dat record 6, Month 13: no such date", "\f"});
  EXPECT_EQ(sc.printer.lines, expected);
  EXPECT_EQ(sc.printer.reports, 1);
  EXPECT_EQ(Trimmed(sc.Text(22, 2, 78)), "Printed to the test printer");
}

TEST(Forecast, ALongForecastIsPrintedFiftyRowsAPageUnderItsHeading) {
  Scenario sc({}, kToday);
  StartCompanionData(sc.dir.path());
  AddEntries(sc.File("check1.dat"), {}, 100000.00);
  std::vector<EntryRecord> bills;
  // Six monthly bills, each due twelve times between 12/20/26 and 12/21/27, make the 72 rows: 50
  // on the first page and 22 on the second.
  for (int day = 1; day <= 6; ++day) bills.push_back(UnpaidBill(1, day, 27, 1.00, "Bill", 1, 'M'));
  AddEntries(sc.File("unpaid.dat"), bills);
  sc.Type("3{Enter}2{Enter}{Tab}366{Enter}p");  // 72 rows: two printed pages
  RunPlot510(sc);
  const std::vector<std::string>& lines = sc.printer.lines;
  // Each page ends with its own form feed, the last one included, so two pages give two.
  ASSERT_EQ(std::count(lines.begin(), lines.end(), "\f"), 2);
  const auto second = std::find(lines.begin(), lines.end(), "\f") + 1;
  // A page is four heading lines, the rule, the column titles, its rows and the form feed: 57
  // lines for the first page and 29 for the second.
  EXPECT_EQ(second - lines.begin(), 4 + 2 + 50 + 1);
  EXPECT_EQ(*second, "FORECAST OF CHECKING ACCOUNT 1");
  EXPECT_EQ(lines.end() - second, 4 + 2 + 22 + 1);
}

// Cast to unsigned bytes because char may be signed, and a glyph code above 127 would then be
// negative when compared with a cell.
constexpr std::uint8_t kBlock = static_cast<std::uint8_t>(glyph::kFullBlock);
constexpr std::uint8_t kLine = static_cast<std::uint8_t>(glyph::kSingleHorizontal);

TEST(ForecastGraph, DrawsTheLowestBalanceOfEachDayAndTheMinimumAsALine) {
  Scenario sc({}, kToday);
  WriteDataSet(sc.dir.path());
  sc.Type("3{Enter}2{Enter}{Tab}045{Enter}g");  // 46 days, a column each
  RunPlot510(sc);
  EXPECT_EQ(Trimmed(sc.Text(4, 2, 57)), "FORECAST OF CHECKING ACCOUNT 1: Joint");
  EXPECT_EQ(sc.Text(4, 61, 19), "12/20/26 - 02/03/27");
  // A scale of $200 a row: $980 on 12/20 is five rows, $90 on 1/31 one, the
  // minimum of $500 (two rows and a half) on the third.
  auto height = [&](int col) {
    int cells = 0;
    for (int row = 5; row <= 15; ++row) cells += sc.At(row, col).ch == kBlock ? 1 : 0;
    return cells;
  };
  EXPECT_EQ(sc.Text(16, 9, 2), "$0");
  EXPECT_EQ(height(14), 4);       // and the minimum's line through the fifth
  // Column 14 is 12/20, so 1/31, 42 days later, is column 56. The day ends at $1690 after the
  // salary, but its bar shows the lowest balance, $90. That is less than half of a $200 row, yet
  // it still gets one block.
  EXPECT_EQ(height(14 + 42), 1);  // 1/31: $90, under the line's row
  EXPECT_EQ(sc.At(15, 14 + 42).ch, kBlock);
  EXPECT_EQ(height(14 + 43), 7);  // 2/1: $1690, eight rows, the line through one
  // The line is drawn over the bars and across the gaps above short ones. It covers just the 46
  // days, so the column after the last day is blank.
  for (int col = 14; col < 14 + 46; ++col) EXPECT_EQ(sc.At(13, col).ch, kLine) << col;
  EXPECT_EQ(sc.At(13, 14).fg, 12);
  EXPECT_EQ(sc.At(13, 14 + 46).ch, ' ');
  EXPECT_EQ(sc.Text(17, 14, 5), "12/20");
  // A month's name starts in the column of its first day: January 1 is 12 days after 12/20, and
  // February 1 is 43 days after it.
  EXPECT_EQ(sc.Text(17, 14 + 12, 3), "Jan");
  EXPECT_EQ(sc.Text(17, 14 + 43, 3), "Feb");
  EXPECT_EQ(Trimmed(sc.Text(19, 2, 78)),
            std::string(1, glyph::kFullBlock) + " Lowest balance of each day   " +
                std::string(1, glyph::kSingleHorizontal) + " Minimum balance $500");
  EXPECT_EQ(Trimmed(sc.Text(20, 2, 78)),
            "Lowest balance $90.00 on 01/31/27, below the minimum balance");
  EXPECT_TRUE(Highlighted(sc, 20, 2));
}

}  // namespace
}  // namespace tw::test
