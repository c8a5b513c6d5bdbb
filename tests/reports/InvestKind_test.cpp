// The framework's investment kind, driven as the investment account report
// drives it: its line layout, type words, summary labels, the highlight of
// a negative balance, the stored profit and where Esc leads.

#include <gtest/gtest.h>

#include "reports/Report.h"
#include "reports/ReportFixture.h"

namespace tw::test {
namespace {

constexpr int kAccount = 2;

Listing InvestRule(Session& s) {
  ReportState& r = s.report;
  const EntryRecord& e = s.files.current_entry;
  if (e.type == 'Z' || e.group_number != kAccount) return Listing::kSkipped;
  if (e.type == 'P' || e.type == 'R') r.running_balance += e.amount;
  if (e.type == 'S') r.running_balance -= e.amount;
  r.type_column = std::string(InvestTypeWord(e.type));
  const int k = InvestTotalIndex(e.type);
  if (k > 0 && FirstPass(r)) r.totals[10 + k] += e.amount;
  if (!InPeriod(r, e)) return Listing::kSkipped;
  if (k > 0 && FirstPass(r)) r.totals[k] += e.amount;
  return BelowInCents(r.running_balance, 0) ? Listing::kListedHighlighted : Listing::kListed;
}

struct ReportRun {
  std::unique_ptr<Scenario> sc = std::make_unique<Scenario>();
  Destination to = Destination::kEnd;
  bool ended = false;
};

// Account 2: purchase 1000.00 (1/10/85), dividend 50.00 (3/1/85), sale 400.00
// and fee 10.00 (6/1/85), income 25.00 (7/1/85); other accounts' and
// deleted entries around them.
ReportRun InvestReport(const std::string& keys, double sale = 400) {
  ReportRun run;
  Scenario& sc = *run.sc;
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("INVCAT.DAT"), {"Savings", "Bonds"});
  AddEntries(sc.File("INVEST.DAT"), {MakeEntry('P', 1, 10, 85, 1000, "Buy", kAccount),
                                     MakeEntry('P', 2, 1, 85, 70, "Other", 1),
                                     MakeEntry('R', 3, 1, 85, 50, "Dividend", kAccount),
                                     MakeEntry('S', 6, 1, 85, sale, "Sell", kAccount),
                                     MakeEntry('F', 6, 1, 85, 10, "Fee", kAccount),
                                     MakeEntry('Z', 6, 2, 85, 99, "Deleted", kAccount),
                                     MakeEntry('I', 7, 1, 85, 25, "Income", kAccount)});
  sc.s.files.OpenInvestFiles();
  sc.Type(keys);
  try {
    run.to = RunReport(sc.s, {.kind = ReportKind::kInvestAccount,
                              .title = "Bonds                     ",
                              .rule = InvestRule});
    run.ended = true;
  } catch (const KeysExhausted&) {
  }
  return run;
}

TEST(InvestKind, LinesCarryTheBalanceOfTheWholeAccount) {
  ReportRun run = InvestReport(Period("030185", "123185"));
  const Scenario& sc = *run.sc;
  EXPECT_EQ(
      DetailLines(sc),
      (std::vector<std::string>{
          "   3   3/ 1/85   DIV/INT        Dividend                       50.00    1050.00",
          "   4   6/ 1/85   SALE           Sell                          400.00     650.00",
          "   5   6/ 1/85   FEES           Fee                            10.00     650.00",
          "   7   7/ 1/85   INCOME         Income                         25.00     650.00"}));
  EXPECT_EQ(PageOf(sc).Row(3),
            " REC  TRANSA'N  TRANSACTION              REMARKS           TRANSAC'N    BALANCE");
  EXPECT_EQ(PageOf(sc).Row(4),
            " NO.    DATE        TYPE" + std::string(37, ' ') + "AMOUNT      AMOUNT");
  EXPECT_EQ(sc.Text(1, 21, 5), "Bonds");
  EXPECT_EQ(Prompt(sc), kSummaryPrompt);
}

TEST(InvestKind, TheSummaryShowsTheProfitAndStoresIt) {
  ReportRun run = InvestReport(Period("030185", "123185") + "{Enter}");
  const ShownPage page = PageOf(*run.sc);
  EXPECT_EQ(page.Row(7).substr(11), "Sales                $    400.00         $    400.00");
  EXPECT_EQ(page.Row(8).substr(11), "Income               $     25.00         $     25.00");
  EXPECT_EQ(page.Row(9).substr(11), "Purchases            $      0.00         $   1000.00");
  EXPECT_EQ(page.Row(10).substr(11), "Fees                 $     10.00         $     10.00");
  EXPECT_EQ(page.Row(11).substr(11), "Interest/Div         $     50.00         $     50.00");
  EXPECT_EQ(page.Row(12).substr(11), "Profit               $    415.00         $   -585.00");
  EXPECT_DOUBLE_EQ(run.sc->Header("INVEST.DAT").balance, -585);
}

TEST(InvestKind, EscLeadsToTheInvestmentMenuAndANegativeBalanceIsHighlighted) {
  ReportRun run = InvestReport(Period("010185", "123185") + "{Dump}{Esc}", 1100);
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(run.to, Destination::kInvestMenu);

  ReportRun shown = InvestReport(Period("010185", "123185"), 1100);
  const Colors colors;
  EXPECT_EQ(shown.sc->Text(8, 1, 4), "   4");
  EXPECT_EQ(shown.sc->At(8, 70).bg, colors.highlight_bg);
  EXPECT_EQ(shown.sc->At(7, 70).bg, colors.normal_bg);
}

TEST(InvestKind, TheTypeWordsAndTheirTotals) {
  EXPECT_EQ(InvestTypeWord('F'), "FEES   ");
  EXPECT_EQ(InvestTypeWord('I'), "INCOME ");
  EXPECT_EQ(InvestTypeWord('P'), "PURCH  ");
  EXPECT_EQ(InvestTypeWord('R'), "DIV/INT");
  EXPECT_EQ(InvestTypeWord('S'), "SALE   ");
  EXPECT_EQ(InvestTypeWord('Z'), "");
  EXPECT_EQ(InvestTypeWord('\0'), "");
  const int indexes[] = {InvestTotalIndex('S'), InvestTotalIndex('I'), InvestTotalIndex('P'),
                         InvestTotalIndex('F'), InvestTotalIndex('R'), InvestTotalIndex('Z')};
  EXPECT_EQ(std::vector<int>(std::begin(indexes), std::end(indexes)),
            (std::vector<int>{1, 2, 3, 4, 5, 0}));
}

}  // namespace
}  // namespace tw::test
