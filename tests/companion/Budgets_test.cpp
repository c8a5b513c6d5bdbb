// plot510's budgets: set by the form (twelve amounts by M), filled from
// history, the month and the year on the screen and on the printer, groups
// renamed and deleted, all accounts by name, and a damaged budget file.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "budget/BudgetFile.h"
#include "budget/BudgetFixture.h"
#include "companion/CompanionScenario.h"

namespace tw::test {
namespace {

// Drives plot510's budget screens by typed keys and checks the screen, the printed lines and
// BUDGET.DAT, all as of this day in June 1985. Tests put budgets, checks and group names into the
// scenario's directory, run the program from its menu, and look at the screen where the keys ran
// out. Each run starts at the menu again, but files and printed lines carry over from earlier runs
// of the same test. Amounts are stored in cents, twelve to a budget with January at index 0, under
// account, group and year.
constexpr const char* kToday = "06-15-1985";

// An amount typed over the whole of its slot, which moves the cursor on
// to the next.
std::string Typed(const std::string& amount) {
  // An amount slot is ten characters wide, so "400" gets seven spaces. The amount may have at most
  // ten characters: the subtraction is unsigned, and a longer one would ask for a string of
  // enormous length.
  return amount + std::string(10 - amount.size(), ' ');
}

class Budgets : public ::testing::Test {
 protected:
  void SetUp() override {
    // The names become groups 1, 2 and 3 of account 1, the numbers that the checks and budgets
    // below refer to.
    StartCompanionData(sc.dir.path(), {"Food", "Rent", "Fun"});
    std::ofstream(sc.File("account.tw")) << "Joint\r\nSavings\r\n";
  }
  // plot510 from its menu: the budgets' row, then `keys`.
  void Run(const std::string& keys) {
    // The leading 2 picks the budgets on plot510's menu, so `keys` begins at the budget menu: 1 is
    // the month, 2 the year, 3 the form and 4 the fill from history.
    sc.Type("2{Enter}" + keys);
    RunPlot510(sc);
  }
  // Reads the file anew at each call, so it shows what was really saved, not what the form holds.
  BudgetBook Book() { return ReadBudgets(sc.s.files); }

  Scenario sc{{}, kToday};
};

TEST_F(Budgets, SetByTheFormAndShownForTheMonthOverBudgetHighlighted) {
  AddEntries(sc.File("check1.dat"),
             {Spent(5, 450, 1), Spent(6, 380.25, 1), Spent(6, 700, 2), Spent(6, 20, 3)});
  // Set: Food 400 with rollover, Rent 750; then the month of June.
  // A slot typed full moves on to the next one.
  Run("3{Enter}{Enter}" + Typed("400") + "Y" + Typed("750") + "{Enter}x{Esc}1{Enter}{Enter}");
  // Kept in a variable because Find gives a pointer to a budget, not a copy.
  BudgetBook book = Book();
  ASSERT_EQ(book.budgets.size(), 2u);
  EXPECT_EQ(book.Find(1, 1, 1985)->amounts[6], 40000);
  EXPECT_TRUE(book.Find(1, 1, 1985)->rollover);
  EXPECT_EQ(book.Find(1, 2, 1985)->amounts[0], 75000);
  EXPECT_FALSE(book.Find(1, 2, 1985)->rollover);

  EXPECT_EQ(sc.Text(4, 2, 38), "BUDGET FOR JUNE 1985, ACCOUNT 1: Joint");
  EXPECT_EQ(sc.Row(5).substr(1, 78),
            "No Group                    Budget    Carried  Available      Spent       Left");
  // January to April leave 1600.00, May's 450.00 another 1550.00 behind.
  EXPECT_EQ(sc.Row(7).substr(1, 78),
            " 1 Food                     400.00    1550.00    1950.00     380.25    1569.75");
  // Rent has no rollover, so the unspent 750.00 of each earlier month is dropped and the carried
  // column stays 0.00.
  EXPECT_EQ(sc.Row(8).substr(1, 78),
            " 2 Rent                     750.00       0.00     750.00     700.00      50.00");
  // Fun has spending but no budget. Its 20.00 still counts in the total: 2700.00 available less
  // 1100.25 spent leaves 1599.75.
  EXPECT_EQ(sc.Row(9).substr(1, 67),
            "   Unbudgeted                                                 20.00");
  EXPECT_EQ(sc.Row(11).substr(1, 78),
            "   Total                   1150.00    1550.00    2700.00    1100.25    1599.75");
  EXPECT_EQ(sc.At(7, 10).bg, 0);  // nothing over budget
}

TEST_F(Budgets, OverspendingIsHighlightedOnTheScreenUnlessASurplusCoversIt) {
  AddEntries(sc.File("check1.dat"), {Spent(5, 130, 1)});
  // Two tabs lead to the month, a slot of two characters, hence the space before the 5.
  const std::string may = "1{Enter}{Tab}{Tab} 5{Enter}";
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 100, false)});
  Run(may);
  EXPECT_EQ(sc.Row(7).substr(1, 78),
            " 1 Food                     100.00       0.00     100.00     130.00     -30.00");
  // First, middle and last column of the line: the highlight, 0 on 15, covers its whole width,
  // gaps included. Screen columns count from 1 and the string from 0, so substr(1) starts at
  // column 2.
  for (int col : {2, 40, 79}) {
    EXPECT_EQ(sc.At(7, col).fg, 0) << col;
    EXPECT_EQ(sc.At(7, col).bg, 15) << col;
  }
  EXPECT_EQ(sc.At(8, 5).bg, 0);    // the unbudgeted line
  EXPECT_EQ(sc.At(10, 5).bg, 15);  // the total, over too

  // With rollover, January to April left 400.00 for May.
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 100, true)});
  Run(may);
  EXPECT_EQ(sc.Row(7).substr(1, 78),
            " 1 Food                     100.00     400.00     500.00     130.00     370.00");
  EXPECT_EQ(sc.At(7, 2).bg, 0);
}

TEST_F(Budgets, RolloverCarriesOverspendingAndSurplusAcrossThreeMonths) {
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 100, true)});
  // Worked through: 100 - 130 leaves -30; February has 100 - 30 = 70 and spends 50, leaving 20;
  // March has 120 and spends 150, ending at -30 again. A debt is carried just as a surplus is.
  AddEntries(sc.File("check1.dat"), {Spent(1, 130, 1), Spent(2, 50, 1), Spent(3, 150, 1)});
  const struct {
    const char* month;
    const char* line;
    bool over;
  } months[] = {
      {" 1", " 1 Food                     100.00       0.00     100.00     130.00     -30.00",
       true},
      {" 2", " 1 Food                     100.00     -30.00      70.00      50.00      20.00",
       false},
      {" 3", " 1 Food                     100.00      20.00     120.00     150.00     -30.00",
       true},
  };
  for (const auto& m : months) {
    Run("1{Enter}{Tab}{Tab}" + std::string(m.month) + "{Enter}");
    EXPECT_EQ(sc.Row(7).substr(1, 78), m.line) << m.month;
    EXPECT_EQ(sc.At(7, 70).bg, m.over ? 15 : 0) << m.month;
  }
}

TEST_F(Budgets, MOpensTheTwelveMonthsOfAGroupAndEscThereKeepsItsBudget) {
  WriteBudgets(sc.dir, {EveryMonth(1, 2, 1985, 700, false, "Rent")});
  // Food by month: January to June on the first half, July to December on
  // the second, which ENTER takes; Rent's M left with Esc.
  std::string first_half, second_half;
  // Six amounts of ten characters fill the half page without a Tab between them. The values differ
  // by month, so an amount landing in the wrong month would be noticed.
  for (int m = 1; m <= 6; ++m) first_half += Typed(std::to_string(m * 10));
  for (int m = 7; m <= 12; ++m) second_half += Typed(m == 12 ? "0" : std::to_string(m * 10));
  // The M's are only marks until ENTER takes the form; then the months of each marked group are
  // asked for in turn, Food first. That is why Food's amounts follow both M's, and why the Esc at
  // the end belongs to Rent.
  Run("3{Enter}{Enter}M{Tab}{Tab}M{Enter}" + first_half + "{Enter}" + second_half + "{Enter}" +
      "{Esc}");
  EXPECT_TRUE(sc.Shows("BUDGETS SAVED"));
  BudgetBook book = Book();
  const Budget* food = book.Find(1, 1, 1985);
  ASSERT_NE(food, nullptr);
  EXPECT_EQ(food->amounts[0], 1000);
  EXPECT_EQ(food->amounts[5], 6000);
  EXPECT_EQ(food->amounts[6], 7000);
  // A typed 0 for December is a valid amount within a budget and is stored as such.
  EXPECT_EQ(food->amounts[11], 0);
  EXPECT_EQ(food->name.substr(0, 4), "Food");
  EXPECT_EQ(book.Find(1, 2, 1985)->amounts[3], 70000);

  // Shown as "by month" from then on, and kept so when left as shown.
  Run("3{Enter}{Enter}");
  // Twelve different amounts do not fit one slot, so the words stand in for them. Rent's are all
  // alike and show as a single figure. Groups take two rows each on the form: 8, 10, 12.
  EXPECT_EQ(sc.Text(8, 30, 10), "  by month");
  EXPECT_EQ(sc.Text(10, 30, 10), "    700.00");
}

TEST_F(Budgets, TheFormKeepsWhatWasTypedOnEachPageAndSavesThemAllAtOnce) {
  AddNames(sc.File("GROUP1.dat"), {"Car", "Gifts", "Books", "Pets"});  // groups 4-7
  // Food on the first page, Books (group 6) on the second, back to the
  // first, where Food's amount stands as typed; a page left with a bad
  // amount stays until it is mended.
  Run("3{Enter}{Enter}" + Typed("400") + "{PgDn}" + Typed("25") + "{PgUp}");
  EXPECT_EQ(sc.Text(4, 67, 11), "Page 1 of 2");
  EXPECT_EQ(sc.Text(8, 30, 10), "    400.00");
  // Turning pages keeps the typing in the form only; nothing reaches the file before ENTER.
  EXPECT_FALSE(std::filesystem::exists(sc.File("BUDGET.DAT")));
  Run("3{Enter}{Enter}" + Typed("4x") + "{PgDn}");
  EXPECT_TRUE(sc.Shows("DATA ERROR"));
  EXPECT_EQ(sc.Text(4, 67, 11), "Page 1 of 2");

  // ENTER is pressed on the first page, yet the 25.00 typed on the second must be saved with it.
  // Groups left blank get no budget, so the book holds just two.
  Run("3{Enter}{Enter}" + Typed("400") + "{PgDn}" + Typed("25") + "{PgUp}{Enter}");
  EXPECT_TRUE(sc.Shows("BUDGETS SAVED"));
  BudgetBook book = Book();
  EXPECT_EQ(book.budgets.size(), 2u);
  EXPECT_EQ(book.Find(1, 1, 1985)->amounts[0], 40000);
  EXPECT_EQ(book.Find(1, 6, 1985)->amounts[11], 2500);
}

TEST_F(Budgets, TheMonthsFormRefusesAnAmountNoBudgetTakes) {
  // The first case goes through the twelve months' form, the others through the main one: a
  // negative amount, one too large, a comma that does not part thousands, and an X where the
  // rollover answer goes.
  Run("3{Enter}{Enter}M{Enter}" + Typed("-5") + "{Enter}");
  EXPECT_TRUE(sc.Shows("DATA ERROR"));
  Run("3{Enter}{Enter}" + Typed("1000000") + "{Enter}");
  EXPECT_TRUE(sc.Shows("DATA ERROR"));
  Run("3{Enter}{Enter}" + Typed("12,50") + "{Enter}");
  EXPECT_TRUE(sc.Shows("DATA ERROR"));
  Run("3{Enter}{Enter}" + Typed("5") + "X{Enter}");
  EXPECT_TRUE(sc.Shows("DATA ERROR"));
  EXPECT_FALSE(std::filesystem::exists(sc.File("BUDGET.DAT")));
}

TEST_F(Budgets, FillFromHistoryProposesTheAveragesToBeEditedBeforeSaving) {
  // Today is 06-15-1985: March to May.
  AddEntries(sc.File("check1.dat"), {Spent(2, 999, 1), Spent(3, 100, 1), Spent(4, 100.01, 1),
                                     Spent(5, 100, 1), Spent(5, 90, 2), Spent(6, 999, 2)});
  Run("4{Enter}{Enter}");
  EXPECT_TRUE(sc.Shows("Proposed: the average a month of the 3 months before this one"));
  // Averages are rounded up to whole dollars: 300.01 over three months is a little above 100.00
  // and becomes 101.00. The 999s of February and June lie outside March to May, and June, the
  // current month, is left out however many months are asked for.
  EXPECT_EQ(sc.Text(8, 30, 10), "    101.00");
  EXPECT_EQ(sc.Text(10, 30, 10), "     30.00");
  EXPECT_EQ(sc.Text(12, 30, 10), "      0.00");
  EXPECT_FALSE(std::filesystem::exists(sc.File("BUDGET.DAT")));

  // 12 months; Fun's proposal blanked before saving.
  Run("4{Enter}{Tab}{Tab}12{Enter}{Tab}{Tab}{Tab}{Tab}" + std::string(10, ' ') + "{Enter}");
  EXPECT_TRUE(sc.Shows("BUDGETS SAVED"));
  BudgetBook book = Book();
  EXPECT_EQ(book.Find(1, 1, 1985)->amounts[0], 10900);  // 1299.01 over 12
  // 90.00 over 12 is 7.50, rounded up to 8.00.
  EXPECT_EQ(book.Find(1, 2, 1985)->amounts[0], 800);
  EXPECT_EQ(book.Find(1, 3, 1985), nullptr);
}

TEST_F(Budgets, TheYearSixMonthsAPageOverBudgetMonthsHighlighted) {
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 100), EveryMonth(1, 2, 1985, 50)});
  AddEntries(sc.File("check1.dat"), {Spent(2, 120, 1), Spent(9, 80, 2)});
  Run("2{Enter}{Enter}");
  // Only the first 50 characters of the heading are read, so the month's name ends at "JUN".
  EXPECT_EQ(sc.Text(4, 2, 50), "BUDGET YEAR 1985, ACCOUNT 1: Joint, JANUARY TO JUN");
  EXPECT_EQ(sc.Text(4, 67, 11), "Page 1 of 2");
  EXPECT_EQ(sc.Row(7).substr(1, 79),
            " 1 Food            budget   100.00   100.00   100.00   100.00   100.00   100.00");
  EXPECT_EQ(sc.Row(8).substr(1, 79),
            "                   spent      0.00   120.00     0.00     0.00     0.00     0.00");
  // February's 120.00 over Food's 100.00: its cell highlighted, January's not.
  EXPECT_EQ(sc.At(8, 37).bg, 15);
  EXPECT_EQ(sc.At(8, 44).bg, 15);
  EXPECT_EQ(sc.At(8, 45).bg, 0);
  EXPECT_EQ(sc.At(8, 35).bg, 0);
  EXPECT_EQ(sc.At(7, 40).bg, 0);

  Run("2{Enter}{Enter}{PgDn}");
  EXPECT_EQ(sc.Text(4, 67, 11), "Page 2 of 2");
  EXPECT_EQ(sc.Row(5).substr(1, 79),
            "No Group                       Jul      Aug      Sep      Oct      Nov      Dec");
  EXPECT_EQ(sc.Row(10).substr(1, 79),
            "                   spent      0.00     0.00    80.00     0.00     0.00     0.00");
  // September's 80.00 is over Rent's 50.00; column 53 is the last of its cell.
  EXPECT_EQ(sc.At(10, 53).bg, 15);
}

TEST_F(Budgets, APrintedMonthAndYearAreTheScreensLinesOverBudgetMarked) {
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 100), EveryMonth(1, 2, 1985, 750, true)});
  AddEntries(sc.File("check1.dat"), {Spent(6, 120.5, 1), Spent(6, 700, 2), Spent(6, 9.5, 0)});
  Run("1{Enter}{Enter}p");
  EXPECT_EQ(sc.Text(22, 2, 27), "Printed to the test printer");
  EXPECT_EQ(sc.printer.reports, 1);
  // The same lines as on the screen, with a star at the end for what would be highlighted there,
  // and a form feed closing the page. Rent carries five unspent months, 5 x 750.00 = 3750.00.
  EXPECT_EQ(sc.printer.lines,
            (std::vector<std::string>{
                "BUDGET FOR JUNE 1985, ACCOUNT 1: Joint",
                "",
                "No Group                    Budget    Carried  Available      Spent       Left",
                "------------------------------------------------------------------------------",
                " 1 Food                     100.00       0.00     100.00     120.50     -20.50 *",
                " 2 Rent                     750.00    3750.00    4500.00     700.00    3800.00",
                "   Unbudgeted                                                  9.50",
                "   ---------------------------------------------------------------------------",
                "   Total                    850.00    3750.00    4600.00     830.00    3770.00",
                "\f",
            }));

  // The printer keeps the month's lines, so the year's report is cut out from this position on.
  const std::size_t month_lines = sc.printer.lines.size();
  Run("2{Enter}{Enter}p");
  const std::vector<std::string> lines(sc.printer.lines.begin() + month_lines,
                                       sc.printer.lines.end());
  EXPECT_EQ(sc.printer.reports, 2);
  // Asserted, because the search for the second page below steps past a form feed and dereferences
  // what follows.
  ASSERT_EQ(std::count(lines.begin(), lines.end(), "\f"), 2);
  EXPECT_EQ(lines[0], "BUDGET YEAR 1985, ACCOUNT 1: Joint, JANUARY TO JUNE");
  EXPECT_EQ(lines[5],
            "                   spent      0.00     0.00     0.00     0.00     0.00   120.50*");
  const auto second = std::find(lines.begin(), lines.end(), "\f") + 1;
  EXPECT_EQ(*second, "BUDGET YEAR 1985, ACCOUNT 1: Joint, JULY TO DECEMBER");
}

TEST_F(Budgets, ALongListIsPrintedOnPagesEachWithItsHeading) {
  std::vector<std::string> names;
  std::vector<Budget> budgets;
  for (int g = 4; g <= 60; ++g) {
    names.push_back("Group " + std::to_string(g));
    // Names are added after the three existing groups, so "Group 4" really is group 4. Each budget
    // equals its group number, which makes a misplaced line show in the figures.
    budgets.push_back(EveryMonth(1, g, 1985, g));
  }
  AddNames(sc.File("GROUP1.dat"), names);
  WriteBudgets(sc.dir, budgets);
  Run("1{Enter}{Enter}p");
  const std::vector<std::string>& lines = sc.printer.lines;
  // 57 groups and three lines more: 50 lines a page, each after the heading.
  ASSERT_EQ(std::count(lines.begin(), lines.end(), "\f"), 2);
  const auto feed = std::find(lines.begin(), lines.end(), "\f");
  EXPECT_EQ(feed - lines.begin(), 4 + 50);
  EXPECT_EQ(*(feed + 1), "BUDGET FOR JUNE 1985, ACCOUNT 1: Joint");
  EXPECT_EQ(*(feed + 5),
            "54 Group 54                  54.00       0.00      54.00       0.00      54.00");
  // Page 1 has heading, 50 lines and feed, page 2 heading, the remaining 10 lines and feed: 70 in
  // all.
  EXPECT_EQ(lines.size(), 4u + 50 + 1 + 4 + 10 + 1);
  // On the screen, 15 lines a page.
  EXPECT_EQ(sc.Text(4, 67, 11), "Page 1 of 4");
}

TEST_F(Budgets, ARenamedGroupKeepsItsBudgetADeletedOneIsOrphanedAndBlanksRemoveIt) {
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 400, false, "Food"),
                        EveryMonth(1, 3, 1985, 60, false, "Fun")});
  // Food renamed, Fun deleted, as the names utility leaves them.
  const std::string groceries = "Groceries" + std::string(11, ' ');
  // Group g is record g + 2 of the names file, so 3 is Food and 5 is Fun. A name fills 20 bytes,
  // padded with spaces.
  WriteRecord(sc.File("GROUP1.dat"), 3, {groceries.begin(), groceries.end()});
  WriteRecord(sc.File("GROUP1.dat"), 5, {'D', 'E', 'L', 'E', 'T', 'E', 'D', ' ', ' ', ' ',
                                         ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '});
  AddEntries(sc.File("check1.dat"), {Spent(6, 25, 3)});
  Run("1{Enter}{Enter}");
  // Budgets are tied to the group's number, so the new name simply appears beside the old amount.
  EXPECT_EQ(sc.Row(7).substr(1, 34), " 1 Groceries                400.00");
  EXPECT_EQ(sc.Row(8).substr(1, 67),
            "   Unbudgeted                                                 25.00");
  EXPECT_EQ(sc.Text(12, 2, 67),
            "   Budgets of groups without a name (their spending is unbudgeted):");
  // The name comes from the budget itself, which stored "Fun" when it was written; the names file
  // no longer has it.
  EXPECT_EQ(sc.Text(13, 2, 47), " 3 Fun                       60.00  no name now");

  // On the form: after the named groups, with a note; a new amount is refused.
  Run("3{Enter}{Enter}");
  EXPECT_EQ(sc.Text(12, 2, 23), " 3 Fun                 ");
  EXPECT_EQ(sc.Text(12, 52, 29), "no name now: blank removes it");
  // Refused because a group without a name cannot be given a budget; the only change the form
  // takes here is a blank, which removes it.
  Run("3{Enter}{Enter}{Tab}{Tab}{Tab}{Tab}" + Typed("70") + "{Enter}");
  EXPECT_TRUE(sc.Shows("DATA ERROR"));
  Run("3{Enter}{Enter}{Tab}{Tab}{Tab}{Tab}" + std::string(10, ' ') + "{Enter}");
  EXPECT_TRUE(sc.Shows("BUDGETS SAVED"));
  EXPECT_EQ(Book().Find(1, 3, 1985), nullptr);
  EXPECT_NE(Book().Find(1, 1, 1985), nullptr);
}

TEST_F(Budgets, AllAccountsShowTheGroupsOfOneNameOnOneLine) {
  // Account 2 numbers the two groups the other way round, so adding up by number would mix Food
  // with Rent.
  AddNames(sc.File("GROUP2.dat"), {"Rent", "Food"});
  WriteBudgets(sc.dir, {EveryMonth(1, 1, 1985, 400), EveryMonth(2, 2, 1985, 100),
                        EveryMonth(2, 1, 1985, 300)});
  AddEntries(sc.File("check1.dat"), {Spent(6, 450, 1)});
  AddEntries(sc.File("check2.dat"), {Spent(6, 20, 2), Spent(6, 300, 1)});
  // Account 0 stands for all accounts. Food is 400 + 100 budgeted and 450 + 20 spent; account 1
  // alone would be over, but the joined line is not. The lines have no group number, since it
  // differs between the accounts.
  Run("1{Enter} 0{Enter}");
  EXPECT_EQ(sc.Text(4, 2, 34), "BUDGET FOR JUNE 1985, ALL ACCOUNTS");
  EXPECT_EQ(sc.Row(7).substr(1, 78),
            "   Food                     500.00       0.00     500.00     470.00      30.00");
  EXPECT_EQ(sc.Row(8).substr(1, 78),
            "   Rent                     300.00       0.00     300.00     300.00       0.00");
}

TEST_F(Budgets, ADamagedBudgetFileIsNamedAndLeftAsItIs) {
  // A whole valid record followed by three stray bytes: the file must be refused as a whole, not
  // read as far as it goes.
  const std::string damaged = BudgetBytes(EveryMonth(1, 1, 1985, 400)) + "cut";
  sc.dir.Write("BUDGET.DAT", damaged);
  // Showing, setting and filling must each stop at the message. The form matters most, as saving
  // from it would write over the damaged file.
  for (const char* keys : {"1{Enter}{Enter}", "3{Enter}{Enter}", "4{Enter}{Enter}"}) {
    Run(keys);
    EXPECT_TRUE(sc.Shows("BUDGET.DAT is cut short")) << keys;
    EXPECT_TRUE(sc.Shows("Press a key to return to the menu")) << keys;
    EXPECT_EQ(sc.dir.Read("BUDGET.DAT"), damaged);
  }
  // A key: back on the form, and Esc on the menu.
  Run("1{Enter}{Enter}x{Esc}");
  EXPECT_TRUE(sc.Shows("Select a budget screen:"));
}

}  // namespace
}  // namespace tw::test
