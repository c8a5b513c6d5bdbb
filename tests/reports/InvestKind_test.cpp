// The framework's investment kind: its line layout, headings, summary
// labels and computed profit rows, the stored profit, the highlight a rule
// asks for, and where Esc and an empty file lead. The investment account
// report's own rule is tested with the report (tests/invest/).

#include <gtest/gtest.h>

#include "reports/Report.h"
#include "reports/ReportFixture.h"

namespace tw::test {
namespace {

// Lists every entry with its amount added to the balance, to the period
// total of its type and twice to the type's all-time total; a remark
// starting "Low" asks for the highlight.
Listing ListEveryEntry(Session& s) {
  ReportState& r = s.report;
  const EntryRecord& e = s.files.current_entry;
  r.running_balance += e.amount;
  r.type_column = std::string(InvestTypeWord(e.type));
  const int k = InvestTotalIndex(e.type);
  if (FirstPass(r)) {
    r.totals[k] += e.amount;
    r.totals[10 + k] += 2 * e.amount;
  }
  return e.remarks.starts_with("Low") ? Listing::kListedHighlighted : Listing::kListed;
}

struct ReportRun {
  std::unique_ptr<Scenario> sc = std::make_unique<Scenario>();
  Destination to = Destination::kEnd;
  bool ended = false;
};

ReportRun InvestReport(const std::string& keys, const std::vector<EntryRecord>& entries) {
  ReportRun run;
  Scenario& sc = *run.sc;
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("INVCAT.DAT"), {"Savings", "Bonds"});
  AddEntries(sc.File("INVEST.DAT"), entries);
  sc.s.files.OpenInvestFiles();
  sc.Type(keys);
  try {
    run.to = RunReport(sc.s, {.kind = ReportKind::kInvestAccount,
                              .title = "Bonds                     ",
                              .rule = ListEveryEntry});
    run.ended = true;
  } catch (const KeysExhausted&) {
  }
  return run;
}

// One entry of each type, the last one's remark asking for the highlight.
const std::vector<EntryRecord> kOfEachType = {
    MakeEntry('S', 3, 1, 85, 400, "Sell"), MakeEntry('I', 3, 2, 85, 25, "Income"),
    MakeEntry('P', 3, 3, 85, 1000, "Buy"), MakeEntry('F', 3, 4, 85, 10, "Fee"),
    MakeEntry('R', 3, 5, 85, 50, "Low dividend")};

TEST(InvestKind, TheLineLayoutAndHeadings) {
  ReportRun run = InvestReport(Period(), kOfEachType);
  const Scenario& sc = *run.sc;
  EXPECT_EQ(
      DetailLines(sc),
      (std::vector<std::string>{
          "   1   3/ 1/85   SALE           Sell                          400.00     400.00",
          "   2   3/ 2/85   INCOME         Income                         25.00     425.00",
          "   3   3/ 3/85   PURCH          Buy                          1000.00    1425.00",
          "   4   3/ 4/85   FEES           Fee                            10.00    1435.00",
          "   5   3/ 5/85   DIV/INT        Low dividend                   50.00    1485.00"}));
  EXPECT_EQ(PageOf(sc).Row(3),
            " REC  TRANSA'N  TRANSACTION              REMARKS           TRANSAC'N    BALANCE");
  EXPECT_EQ(PageOf(sc).Row(4),
            " NO.    DATE        TYPE" + std::string(37, ' ') + "AMOUNT      AMOUNT");
  EXPECT_EQ(sc.Text(1, 21, 5), "Bonds");
  EXPECT_EQ(Prompt(sc), kSummaryPrompt);

  const Colors colors;
  EXPECT_EQ(sc.At(10, 70).bg, colors.highlight_bg);
  EXPECT_EQ(sc.At(9, 70).bg, colors.normal_bg);
}

TEST(InvestKind, TheSummaryComputesTheProfitRowsAndStoresTheAllTimeOne) {
  ReportRun run = InvestReport(Period() + "{Enter}", kOfEachType);
  const ShownPage page = PageOf(*run.sc);
  // Row 6 is sales + income - purchases - fees; interest takes no part.
  EXPECT_EQ(page.Row(7).substr(11), "Sales                $    400.00         $    800.00");
  EXPECT_EQ(page.Row(8).substr(11), "Income               $     25.00         $     50.00");
  EXPECT_EQ(page.Row(9).substr(11), "Purchases            $   1000.00         $   2000.00");
  EXPECT_EQ(page.Row(10).substr(11), "Fees                 $     10.00         $     20.00");
  EXPECT_EQ(page.Row(11).substr(11), "Interest/Div         $     50.00         $    100.00");
  EXPECT_EQ(page.Row(12).substr(11), "Profit               $   -585.00         $  -1170.00");
  const AccountHeader header = run.sc->Header("INVEST.DAT");
  EXPECT_DOUBLE_EQ(header.balance, -1170);
  EXPECT_EQ(header.next_record, 7);
  const std::vector<std::uint8_t> bytes = run.sc->Bytes("INVEST.DAT");
  EXPECT_EQ(bytes[9] | (bytes[10] << 8), 278);
}

TEST(InvestKind, EscAndAnEmptyFileLeadToTheInvestmentMenu) {
  ReportRun escaped = InvestReport(Period() + "{Esc}", kOfEachType);
  EXPECT_TRUE(escaped.ended);
  EXPECT_EQ(escaped.to, Destination::kInvestMenu);
  EXPECT_DOUBLE_EQ(escaped.sc->Header("INVEST.DAT").balance, 0);

  ReportRun empty = InvestReport(Period(), {});
  EXPECT_TRUE(empty.ended);
  EXPECT_EQ(empty.to, Destination::kInvestMenu);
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
