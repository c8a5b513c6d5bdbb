// The investment account report from menu choice 5: the account slot, the
// lines of one account with its invested balance over the whole file, the
// summary with the profit stored in the header, the highlight of a negative
// balance, summaries-only mode, the printer, paging back, the ways out and
// damaged entries.

#include <gtest/gtest.h>

#include "invest/InvestFixture.h"
#include "reports/ReportFixture.h"

namespace tw::test {
namespace {

constexpr int kBroker = 2;

// Account 2 ("Broker"): purchase 1000.00 (1/10/85), dividend 50.00 (3/1/85),
// sale 400.00 and fee 10.00 (6/1/85), income 25.00 (7/1/85); an entry of
// account 1 and a deleted one of account 2 among them.
std::vector<EntryRecord> WorkedExample(double sale = 400) {
  return {
      Invest('P', 1, 10, 85, 1000, "Buy", kBroker),   Invest('P', 2, 1, 85, 70, "Other account", 1),
      Invest('R', 3, 1, 85, 50, "Dividend", kBroker), Invest('S', 6, 1, 85, sale, "Sell", kBroker),
      Invest('Z', 6, 1, 85, 999, "Deleted", kBroker), Invest('F', 6, 1, 85, 10, "Fee", kBroker),
      Invest('I', 7, 1, 85, 25, "Income", kBroker)};
}

const std::vector<std::string> kWorkedLines = {
    "   3   3/ 1/85   DIV/INT        Dividend                       50.00    1050.00",
    "   4   6/ 1/85   SALE           Sell                          400.00     650.00",
    "   6   6/ 1/85   FEES           Fee                            10.00     650.00",
    "   7   7/ 1/85   INCOME         Income                         25.00     650.00"};

const std::vector<std::string> kWorkedSummary = {
    "Sales                $    400.00         $    400.00",
    "Income               $     25.00         $     25.00",
    "Purchases            $      0.00         $   1000.00",
    "Fees                 $     10.00         $     10.00",
    "Interest/Div         $     50.00         $     50.00",
    "Profit               $    415.00         $   -585.00"};

// The keys from the investment menu to the first page of account `account`
// over a period, to the screen unless `destination` says otherwise.
std::string AccountReport(int account, const std::string& from = "030185",
                          const std::string& to = "123185", const std::string& destination = " ") {
  return "5{Enter}" + std::to_string(account) + "{Enter}" + Period(from, to, destination);
}

// Rows 7 to 12 of the summary screen from column 12.
std::vector<std::string> SummaryRows(const Scenario& sc) {
  std::vector<std::string> rows;
  for (int row = 7; row <= 12; ++row) rows.push_back(PageOf(sc).Row(row).substr(11));
  return rows;
}

TEST(InvestReport, TheAccountSlotTakesAValidAccountAndPagesTheNames) {
  Scenario sc;
  StartLedger(sc, WorkedExample());
  RunInvest(sc, "5{Enter}");
  EXPECT_EQ(sc.Text(6, 26, 25), "[  ] ENTER ACCOUNT NUMBER");
  EXPECT_EQ(sc.Text(14, 29, 22), "INVESTMENT ACCOUNTS   ");
  EXPECT_EQ(sc.Text(15, 2, 75), "  1 " + SlotText("Savings", 21) + "  2 " + SlotText("Broker", 21) +
                                    "  3 " + SlotText("DELETED", 21));

  // Out of range: the slot again, without a word; 0: the next page of
  // names (here the end marker over the heading).
  for (const char* keys : {"4{Enter}", "-1{Enter}", "0{Enter}"}) {
    Scenario asked;
    StartLedger(asked, WorkedExample());
    RunInvest(asked, std::string("5{Enter}") + keys);
    EXPECT_EQ(asked.Text(6, 26, 25).substr(4), " ENTER ACCOUNT NUMBER") << keys;
    EXPECT_NE(asked.Text(25, 29, 28), kDataError) << keys;
    EXPECT_EQ(asked.Text(14, 29, 10) == "INVESTMENT", std::string(keys) != "0{Enter}") << keys;
  }

  // A "DELETED" name keeps its number: its account is reported.
  Scenario deleted;
  StartLedger(deleted, WorkedExample());
  RunInvest(deleted, "5{Enter}3{Enter}");
  EXPECT_EQ(deleted.Text(8, 29, 35), "PRINT ACCOUNT TRANSACTIONS BETWEEN:");
}

TEST(InvestReport, TheWorkedExampleListsTheBalancesOfTheWholeAccount) {
  Scenario sc;
  StartLedger(sc, WorkedExample());
  RunInvest(sc, AccountReport(kBroker));
  const ShownPage page = PageOf(sc);
  // Column 1 holds the page eject, code 0.
  EXPECT_EQ(page.Row(1).substr(1),
            " 3/ 1/85           Broker                                             12/31/85");
  EXPECT_EQ(page.Row(2), "");
  EXPECT_EQ(page.Row(3),
            " REC  TRANSA'N  TRANSACTION              REMARKS           TRANSAC'N    BALANCE");
  EXPECT_EQ(page.Row(4), " NO.    DATE        TYPE" + std::string(37, ' ') + "AMOUNT      AMOUNT");
  EXPECT_EQ(page.Row(5), std::string(80, static_cast<char>(205)));
  EXPECT_EQ(DetailLines(page), kWorkedLines);
  EXPECT_EQ(Prompt(sc), kSummaryPrompt);
}

TEST(InvestReport, TheSummaryShowsTheProfitAndStoresItInTheHeader) {
  Scenario sc;
  StartLedger(sc, WorkedExample());
  const std::vector<std::uint8_t> before = sc.Bytes("INVEST.DAT");
  RunInvest(sc, AccountReport(kBroker) + "{Enter}");
  EXPECT_EQ(PageOf(sc).Row(1).substr(1, 25), " 3/ 1/85           Broker");
  EXPECT_EQ(PageOf(sc).Row(3), "");
  EXPECT_EQ(sc.Text(5, 12, 56), "TRANSACTION TYPE   TOTAL FOR PERIOD    TOTAL FOR ACCOUNT");
  EXPECT_EQ(SummaryRows(sc), kWorkedSummary);
  EXPECT_EQ(Prompt(sc), kDonePrompt);

  // The header holds the profit; NextRecord and the marker stay, and no
  // entry changes.
  const std::vector<std::uint8_t> after = sc.Bytes("INVEST.DAT");
  EXPECT_DOUBLE_EQ(sc.Header("INVEST.DAT").balance, -585);
  EXPECT_EQ(sc.Header("INVEST.DAT").next_record, 9);
  EXPECT_EQ(after[9] | (after[10] << 8), 278);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_TRUE(std::equal(after.begin() + 46, after.end(), before.begin() + 46));
}

// An INVEST.DAT whose header counts more entries than it holds keeps its
// header: the summary is shown, then the message every writer gives.
TEST(InvestReport, TheSummaryOfADamagedFileLeavesItsBytesAndSaysSo) {
  Scenario sc;
  StartLedger(sc, WorkedExample());
  std::filesystem::resize_file(sc.File("INVEST.DAT"), 46 * 5);  // four of its seven entries
  const std::vector<std::uint8_t> before = sc.Bytes("INVEST.DAT");
  auto pages = RecordDumps(sc);
  RunInvest(sc, AccountReport(kBroker) + "{Enter}{Dump}{Enter}{Dump}x");
  ASSERT_EQ(pages->size(), 2u);
  EXPECT_EQ((*pages)[0].Row(12).substr(11, 6), "Profit");
  EXPECT_EQ((*pages)[0].Row(24), kDonePrompt);
  EXPECT_EQ((*pages)[1].Row(9).substr(29), "START DATA FILES/BAD RECORD");
  EXPECT_EQ(sc.Bytes("INVEST.DAT"), before);
  EXPECT_EQ(MenuTitle(sc), kMainMenuTitle);
}

TEST(InvestReport, ANegativeBalanceIsHighlightedOnlyBelowZeroInCents) {
  Scenario sc;
  StartLedger(sc, WorkedExample(1100));
  RunInvest(sc, AccountReport(kBroker, "010185"));
  const Colors& colors = sc.s.colors;
  EXPECT_EQ(Balances(sc),
            (std::vector<std::string>{"1000.00", "1050.00", "-50.00", "-50.00", "-50.00"}));
  for (int row = 6; row <= 10; ++row) {
    const bool negative = row >= 8;
    EXPECT_EQ(sc.At(row, 1).bg, negative ? colors.highlight_bg : colors.normal_bg) << row;
    EXPECT_EQ(sc.At(row, 79).fg, negative ? colors.highlight_fg : colors.normal_fg) << row;
  }

  // 0.30 - 0.10 - 0.20 lies a hair below zero as a double, not in cents.
  Scenario cents;
  StartLedger(cents, {Invest('P', 1, 1, 85, 0.30, "Buy", 1), Invest('S', 1, 2, 85, 0.10, "", 1),
                      Invest('S', 1, 3, 85, 0.20, "", 1), Invest('S', 1, 4, 85, 0.01, "", 1)});
  RunInvest(cents, AccountReport(1, "010185"));
  EXPECT_EQ(Balances(cents).at(2), "0.00");
  EXPECT_EQ(cents.At(8, 1).bg, colors.normal_bg);
  EXPECT_EQ(cents.At(9, 1).bg, colors.highlight_bg);
}

TEST(InvestReport, SummariesOnlyListsNoLineAndShowsTheSummaryAtOnce) {
  Scenario sc;
  StartLedger(sc, WorkedExample());
  RunInvest(sc, AccountReport(kBroker, "030185", "123185", "s"));
  EXPECT_EQ(SummaryRows(sc), kWorkedSummary);
  EXPECT_EQ(Prompt(sc), kDonePrompt);
  EXPECT_DOUBLE_EQ(sc.Header("INVEST.DAT").balance, -585);
  EXPECT_TRUE(sc.printer.lines.empty());
}

TEST(InvestReport, ThePrinterGetsThePageAndTheSummary) {
  Scenario sc;
  StartLedger(sc, WorkedExample());
  RunInvest(sc, AccountReport(kBroker, "030185", "123185", "p"));
  const std::string indent(11, ' ');
  std::vector<std::string> expected = {
      " 3/ 1/85           Broker                                             12/31/85", "",
      " REC  TRANSA'N  TRANSACTION              REMARKS           TRANSAC'N    BALANCE",
      " NO.    DATE        TYPE" + std::string(37, ' ') + "AMOUNT      AMOUNT",
      std::string(80, '-')};
  expected.insert(expected.end(), kWorkedLines.begin(), kWorkedLines.end());
  expected.push_back("");
  expected.push_back(indent + "TRANSACTION TYPE   TOTAL FOR PERIOD    TOTAL FOR ACCOUNT");
  for (const std::string& row : kWorkedSummary) expected.push_back(indent + row);
  expected.push_back("\f");
  EXPECT_EQ(sc.printer.lines, expected);
  // The last prompt offers no paging back while printing.
  EXPECT_EQ(sc.Text(24, 1, 44), " Done. Home for Main Menu, Esc for submenu  ");
  EXPECT_DOUBLE_EQ(sc.Header("INVEST.DAT").balance, -585);
}

// 20 purchases of 1.00 .. 20.00 in account 1 and a sale of 5.00 in account 2
// between each, so two pages of lines.
std::vector<EntryRecord> TwoPages() {
  std::vector<EntryRecord> entries;
  for (int i = 1; i <= 20; ++i) {
    entries.push_back(Invest('P', 1, i, 85, i, "Buy", 1));
    entries.push_back(Invest('S', 1, i, 85, 5, "Other", kBroker));
  }
  return entries;
}

TEST(InvestReport, PagingBackShowsTheSameLinesAndLeavesTheTotals) {
  Scenario straight;
  StartLedger(straight, TwoPages());
  RunInvest(straight, AccountReport(1, "010185") + "{PgDn}{Enter}");
  const std::vector<std::string> summary = SummaryRows(straight);
  EXPECT_EQ(summary.at(2), "Purchases            $    210.00         $    210.00");

  Scenario sc;
  StartLedger(sc, TwoPages());
  auto pages = RecordDumps(sc);
  RunInvest(sc, AccountReport(1, "010185") + "{Dump}{PgDn}{Dump}{PgUp}{Dump}{PgDn}{Dump}{Enter}");
  ASSERT_EQ(pages->size(), 4u);
  EXPECT_EQ(DetailLines((*pages)[0]).size(), 17u);
  EXPECT_EQ(Balances((*pages)[0]).back(), "153.00");
  EXPECT_EQ(DetailLines((*pages)[2]), DetailLines((*pages)[0]));
  EXPECT_EQ(DetailLines((*pages)[3]), DetailLines((*pages)[1]));
  EXPECT_EQ(Balances((*pages)[1]).back(), "210.00");
  EXPECT_EQ(SummaryRows(sc), summary);
}

TEST(InvestReport, EveryWayOutLeadsWhereItShould) {
  struct Case {
    std::string keys;
    std::string menu;
    bool header_written;
  } cases[] = {
      {"5{Enter}{Esc}", kInvestMenuTitle, false},
      {"5{Enter}2{Enter}{Esc}", kMainMenuTitle, false},
      {AccountReport(kBroker) + "{Esc}", kInvestMenuTitle, false},
      {AccountReport(kBroker) + "{Enter}{Esc}", kInvestMenuTitle, true},
      {AccountReport(kBroker) + "{Enter}{Home}", kMainMenuTitle, true},
      {AccountReport(kBroker, "030185", "123185", "s") + "{Esc}", kInvestMenuTitle, true},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartLedger(sc, WorkedExample());
    RunInvest(sc, c.keys);
    EXPECT_EQ(MenuTitle(sc), c.menu) << c.keys;
    EXPECT_DOUBLE_EQ(sc.Header("INVEST.DAT").balance, c.header_written ? -585 : 0) << c.keys;
  }

  // A ledger without entries: straight back, without a message.
  Scenario empty;
  StartLedger(empty);
  RunInvest(empty, "5{Enter}");
  EXPECT_EQ(MenuTitle(empty), kInvestMenuTitle);
  EXPECT_NE(empty.Text(25, 29, 28), kDataError);
}

TEST(InvestReport, DamagedEntriesNeverCrashAndCountNowhere) {
  // A type letter no program writes is listed with a blank type word and
  // moves neither the balance nor a total; entries with account numbers no
  // account can have are another account's.
  std::vector<EntryRecord> entries = WorkedExample();
  entries.push_back(Invest('X', 7, 2, 85, 77, "Damaged", kBroker));
  entries.push_back(Invest('\0', 7, 3, 85, 66, "Zero type", kBroker));
  for (int account : {0, -2, 100, 3000})
    entries.push_back(Invest('P', 7, 2, 85, 500, "Bad account", account));
  Scenario sc;
  StartLedger(sc, entries);
  auto pages = RecordDumps(sc);
  RunInvest(sc, AccountReport(kBroker) + "{Dump}{Enter}");
  ASSERT_EQ(pages->size(), 1u);
  const std::vector<std::string> lines = DetailLines(pages->front());
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), kWorkedLines);
  EXPECT_EQ(lines[4],
            "   8   7/ 2/85                  Damaged                        77.00     650.00");
  EXPECT_EQ(lines[5].substr(0, 32), "   9   7/ 3/85                  ");
  EXPECT_EQ(lines[5].substr(68), "     650.00");
  EXPECT_EQ(SummaryRows(sc), kWorkedSummary);
  EXPECT_DOUBLE_EQ(sc.Header("INVEST.DAT").balance, -585);
  // Not even the totals no row shows.
  EXPECT_EQ(sc.s.report.totals[0], 0);
  EXPECT_EQ(sc.s.report.totals[10], 0);
}

}  // namespace
}  // namespace tw::test
