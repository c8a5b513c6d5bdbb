// The summary of investments from menu choice 4: the destination form,
// every account's invested balance and the grand total on the screen and
// the printer, where its keys lead, and damaged entries.

#include <gtest/gtest.h>

#include "invest/InvestFixture.h"
#include "reports/ReportFixture.h"

namespace tw::test {
namespace {

// Account 1 ends at -100.00, account 2 at 650.00; account 3 ("DELETED")
// holds only a fee and an income, which leave its balance at 0.00. The
// deleted entry and the period (none applies) change nothing.
std::vector<EntryRecord> Balances() {
  return {Invest('P', 1, 10, 85, 1000, "Buy", 2),   Invest('P', 2, 1, 84, 70, "Buy", 1),
          Invest('R', 3, 1, 85, 50, "Dividend", 2), Invest('S', 6, 1, 85, 400, "Sell", 2),
          Invest('F', 6, 1, 85, 10, "Fee", 3),      Invest('I', 7, 1, 85, 25, "Income", 3),
          Invest('Z', 7, 2, 85, 999, "Deleted", 1), Invest('S', 7, 2, 86, 170, "Sell", 1)};
}

const std::string kRow3 =
    " 1 Savings                $   -100.00    2 Broker                 $    650.00   ";
const std::string kRow4 = " 3 DELETED                $      0.00   ";

TEST(InvestSummary, TheFormAsksForTheDestination) {
  Scenario sc;
  StartLedger(sc, Balances());
  RunInvest(sc, "4{Enter}");
  EXPECT_EQ(sc.Text(12, 24, 37), "[ ] Enter [P] to print on Printer, or");
  EXPECT_EQ(sc.Text(13, 28, 31), "leave blank to print on screen.");
  EXPECT_EQ(sc.s.screen().cursor_row(), 12);
  EXPECT_EQ(sc.s.screen().cursor_col(), 25);
}

TEST(InvestSummary, TheScreenListsEveryAccountAndTheGrandTotal) {
  // Any letter but "P" or "p" means the screen.
  for (const char* destination : {"{Enter}", "x{Enter}", "s{Enter}"}) {
    Scenario sc;
    StartLedger(sc, Balances());
    const std::vector<std::uint8_t> before = sc.Bytes("INVEST.DAT");
    RunInvest(sc, std::string("4{Enter}") + destination);
    EXPECT_EQ(sc.Row(1),
              SlotText(" 1/ 1/ 1                  SUMMARY OF INVESTMENTS", 69) + "12/31/99   ")
        << destination;
    EXPECT_EQ(sc.Row(2), std::string(78, static_cast<char>(205)) + "  ") << destination;
    EXPECT_EQ(sc.Row(3), kRow3) << destination;
    EXPECT_EQ(sc.Row(4), SlotText(kRow4, 80)) << destination;
    EXPECT_EQ(sc.Row(5), std::string(80, ' ')) << destination;
    EXPECT_EQ(sc.Text(23, 29, 26), " Grand Total= $    550.00 ") << destination;
    EXPECT_EQ(sc.Text(24, 5, 42), "Press Home for Main Menu, Esc for Sub Menu") << destination;
    EXPECT_TRUE(sc.printer.lines.empty()) << destination;
    EXPECT_EQ(sc.Bytes("INVEST.DAT"), before) << destination;
  }
}

TEST(InvestSummary, ThePrinterGetsTheListing) {
  for (const char* destination : {"p{Enter}", "P{Enter}"}) {
    Scenario sc;
    StartLedger(sc, Balances());
    RunInvest(sc, std::string("4{Enter}") + destination);
    // Two entries fill a printed line; the paper's wrap starts the next.
    EXPECT_EQ(sc.printer.lines,
              (std::vector<std::string>{
                  " 1/ 1/ 1                  SUMMARY OF INVESTMENTS                     12/31/99",
                  std::string(78, '-'), kRow3, kRow4, "Grand Total= $    550.00", "\f", ""}))
        << destination;
    EXPECT_EQ(sc.Text(24, 5, 42), "Press Home for Main Menu, Esc for Sub Menu") << destination;
  }
}

TEST(InvestSummary, HomeLeadsToTheMainMenuAndEveryOtherKeyToTheInvestmentMenu) {
  struct Case {
    const char* keys;
    const std::string& menu;
  } cases[] = {
      {"4{Enter}{Esc}", kInvestMenuTitle},         {"4{Enter}{Enter}{Home}", kMainMenuTitle},
      {"4{Enter}{Enter}{Esc}", kInvestMenuTitle},  {"4{Enter}{Enter}{Enter}", kInvestMenuTitle},
      {"4{Enter}{Enter}{PgDn}", kInvestMenuTitle}, {"4{Enter}p{Enter}{Home}", kMainMenuTitle},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartLedger(sc, Balances());
    RunInvest(sc, c.keys);
    EXPECT_EQ(MenuTitle(sc), c.menu) << c.keys;
  }
}

TEST(InvestSummary, DamagedEntriesNeverReachAnotherAccountsTotal) {
  // Account numbers no account can have are in the grand total but in no
  // account's line; type letters no program writes count nowhere.
  std::vector<EntryRecord> entries = Balances();
  for (int account : {0, -1, 100, 150, 32000})
    entries.push_back(Invest('P', 1, 1, 85, 1, "Bad account", account));
  entries.push_back(Invest('X', 1, 1, 85, 800, "Damaged", 1));
  entries.push_back(Invest('\0', 1, 1, 85, 900, "Zero type", 2));
  Scenario sc;
  StartLedger(sc, entries);
  RunInvest(sc, "4{Enter}{Enter}");
  EXPECT_EQ(sc.Row(3), kRow3);
  EXPECT_EQ(sc.Row(4), SlotText(kRow4, 80));
  EXPECT_EQ(sc.Text(23, 29, 26), " Grand Total= $    555.00 ");
}

TEST(InvestSummary, ALedgerWithoutEntriesListsZeros) {
  Scenario sc;
  StartLedger(sc);
  RunInvest(sc, "4{Enter}{Enter}");
  EXPECT_EQ(sc.Row(3),
            " 1 Savings                $      0.00    2 Broker                 $      0.00   ");
  EXPECT_EQ(sc.Text(23, 29, 26), " Grand Total= $      0.00 ");
}

}  // namespace
}  // namespace tw::test
