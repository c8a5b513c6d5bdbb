// The tax deduction list and the unpaid-bills report.

#include <gtest/gtest.h>

#include "reports/ReportFixture.h"

namespace tw::test {
namespace {

// The entry comes in by value, so the caller's copy stays unflagged and the result can go straight
// into a list of entries.
EntryRecord Deductible(EntryRecord entry) {
  entry.tax_flag = 'Y';
  return entry;
}

// A line needs the flag, a date in the period and type C, P or W. Each entry left out fails just
// one of these: the fourth has no flag, the fifth is a deposit, the sixth has type Z and the
// seventh is dated 1986. The first column is the entry's place in the file, not a count of lines,
// so the last line says 8. A check number of 0 prints as blanks.
TEST(TaxList, ListsTheDeductibleChecksCashPurchasesAndWithdrawalsOfThePeriod) {
  Scenario sc;
  AddCheckEntries(sc, {Deductible(MakeEntry('C', 1, 5, 85, 80, "Doctor", 2, 245)),
                       Deductible(MakeEntry('P', 1, 6, 85, 12.5, "Pharmacy", 2)),
                       Deductible(MakeEntry('W', 1, 7, 85, 40, "Dentist", 2)),
                       MakeEntry('C', 1, 8, 85, 30, "Not deductible", 1, 246),
                       Deductible(MakeEntry('D', 1, 9, 85, 500, "Salary")),
                       Deductible(MakeEntry('Z', 1, 9, 85, 9, "Deleted", 2)),
                       Deductible(MakeEntry('C', 1, 10, 86, 20, "Next year", 2, 247)),
                       Deductible(MakeEntry('C', 1, 11, 85, 15, "No number", 2, 0))});
  RunReports(sc, "2{Enter}" + Period("010185", "123185"));
  EXPECT_EQ(
      DetailLines(sc),
      (std::vector<std::string>{
          "   1       1/ 5/85    245        2        Doctor                         $80.00",
          "   2       1/ 6/85    CASH       2        Pharmacy                       $12.50",
          "   3       1/ 7/85    WDL        2        Dentist                        $40.00",
          "   8       1/11/85               2        No number                      $15.00"}));
  // The trailing blanks are compared too, so text left over from the menu on this row would fail
  // the test.
  EXPECT_EQ(sc.Text(1, 21, 45), "  TAX DEDUCTIBLE PURCHASES REPORT            ");
  EXPECT_EQ(PageOf(sc).Row(3),
            " RECORD  TRANSACTION  CHECK  PURCHASE          REMARKS              TRANSACTION");
  EXPECT_EQ(PageOf(sc).Row(4),
            " NUMBER     DATE       NO.    GROUP" + std::string(34, ' ') + "AMOUNT");
  EXPECT_EQ(Prompt(sc), kDonePrompt);
}

TEST(TaxList, TheDonePromptWaitsForHomeOrEsc) {
  Scenario sc;
  AddCheckEntries(sc, {Deductible(MakeEntry('C', 1, 5, 85, 80, "Doctor", 2, 245))});
  // A typed key lands in the prompt's one slot and changes nothing else.
  RunReports(sc, "2{Enter}" + Period() + "{Enter}{PgDn}x{Enter}");
  // The x takes the place of the prompt's first character, and the rest of the prompt still stands
  // after the last Enter.
  EXPECT_EQ(Prompt(sc), "x" + kDonePrompt.substr(1));
  EXPECT_EQ(DetailLines(sc).size(), 1u);

  Scenario home;
  AddCheckEntries(home, {Deductible(MakeEntry('C', 1, 5, 85, 80, "Doctor", 2, 245))});
  RunReports(home, "2{Enter}" + Period() + "{Enter}{Home}");
  EXPECT_TRUE(home.Shows("        MAIN MENU"));
}

// The keys hold nothing to answer a page prompt, so a pause after a full page would leave the
// wrong prompt and lines on the screen.
TEST(TaxList, SummariesOnlyScrollsTheLinesWithoutPausing) {
  std::vector<EntryRecord> entries;
  for (int i = 1; i <= 30; ++i)
    entries.push_back(Deductible(MakeEntry('C', 1, 1, 85, i, "Check", 1, static_cast<int>(i))));
  Scenario sc;
  AddCheckEntries(sc, entries);
  RunReports(sc, "2{Enter}" + Period("010101", "123199", "S"));
  EXPECT_EQ(Prompt(sc), kDonePrompt);
  // The last line stands on row 23, just above the prompt.
  EXPECT_EQ(sc.Text(23, 1, 4), "  30");
  // With one entry a row, row 5 holds 30 - (23 - 5) = 12: the scrolling also takes in the row
  // above the one where a page's first line stands.
  EXPECT_EQ(sc.Text(5, 1, 4), "  12");
}

// The first bill falls on the period's first day, which counts as inside. The Z entry is dated on
// the last day, so its type alone keeps it out, and the bill after it is still numbered 4. The
// salary in the check file must not appear.
TEST(UnpaidBills, ListsTheBillsOfEveryAccountDueInThePeriod) {
  Scenario sc;
  AddCheckEntries(sc, {MakeEntry('D', 1, 2, 85, 100, "Salary")});
  EntryRecord monthly = MakeEntry('U', 4, 1, 86, 55, "Phone", 3);
  // For a bill this field carries the M shown in the report's third column; the second bill keeps
  // what MakeEntry gives it and shows N.
  monthly.tax_flag = 'M';
  EntryRecord once = MakeEntry('U', 4, 30, 86, 120, "Insurance", 1);
  EntryRecord paid = MakeEntry('Z', 12, 31, 99, 20, "Paid off", 2);
  EntryRecord later = MakeEntry('U', 5, 1, 86, 9, "Later", 1);
  AddEntries(sc.File("unpaid.dat"), {monthly, once, paid, later});
  RunReports(sc, "6{Enter}" + Period("040186", "123199"));
  std::vector<std::string> lines = DetailLines(sc);
  // The lines are indexed below, so a shorter list has to stop the test here.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "   1   4/ 1/86    M         3      Phone                         $55.00");
  EXPECT_EQ(lines[1].substr(18, 11), "N         1");
  EXPECT_EQ(lines[2].substr(0, 4), "   4");
  EXPECT_EQ(sc.Text(1, 21, 29), "UNPAID BILLS FOR ALL ACCOUNTS");
  EXPECT_EQ(Prompt(sc), kDonePrompt);
}

// Esc leads to the reports menu, Home to the main menu, from where 1 and 6 lead back. The register
// run next reads the check file's slot: if the unpaid file were still there, row 6 would show
// Phone instead of Salary.
TEST(UnpaidBills, TheCheckFileIsBackInItsSlotWhicheverWayTheReportEnds) {
  for (const std::string end : {"{Esc}", "{Home}1{Enter}6{Enter}"}) {
    Scenario sc;
    AddCheckEntries(sc, {MakeEntry('D', 1, 2, 85, 100, "Salary")});
    AddEntries(sc.File("unpaid.dat"), {MakeEntry('U', 4, 1, 86, 55, "Phone", 3)});
    RunReports(sc, "6{Enter}" + Period() + end + "1{Enter}" + Period());
    EXPECT_EQ(sc.Text(6, 32, 6), "Salary") << end;
  }
}

// The check file has an entry, so it is the empty bills file that ends the report. This way out
// skips the prompts, yet it too must put check1.dat back in slot 2.
TEST(UnpaidBills, AnEmptyFileEndsTheReportInTheCheckingMenu) {
  Scenario sc;
  AddCheckEntries(sc, {MakeEntry('D', 1, 2, 85, 100, "Salary")});
  RunReports(sc, "6{Enter}" + Period());
  EXPECT_TRUE(sc.Shows("CHECKING ACCOUNT MENU"));
  EXPECT_EQ(sc.s.files.slot2_name(), "check1.dat");
}

}  // namespace
}  // namespace tw::test
