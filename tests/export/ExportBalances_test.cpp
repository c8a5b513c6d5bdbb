// The journal read by hledger and ledger gives the program's own figures:
// each checking account's register total, each investment account's
// invested balance and profit, each purchase group's total.

#include <gtest/gtest.h>

#include "export/ExportFixture.h"
#include "export/LedgerTools.h"

namespace tw::test {
namespace {

class ExportBalances : public ::testing::Test {
 protected:
  void SetUp() override {
    data.AccountNames({"Joint", "Savings"});
    data.Groups(1, {"Food", "Rent", "Car"});
    data.Groups(2, {"Food", "Gifts"});
    data.Checks(1, checks1);
    data.Checks(2, checks2);
    data.InvestmentNames({"Bonds", "Stocks"});
    data.Investments(invest);
    result = data.Export();
  }

  const std::vector<EntryRecord> checks1 = {
      Verified(MakeEntry('D', 1, 2, 85, 1500.00, "Paycheck")),
      Verified(MakeEntry('C', 1, 5, 85, 30.10, "Grocer", 1, 101)),
      MakeEntry('C', 1, 9, 85, 20.07, "Grocer", 1, 102),
      MakeEntry('P', 1, 10, 85, 5.55, "Gas station", 3),
      MakeEntry('I', 1, 31, 85, 1.53, "Bank"),
      MakeEntry('W', 2, 1, 85, 10.00, "Cash for rent", 2),
      TaxDeductible(MakeEntry('C', 2, 3, 85, 500.25, "Landlord", 2, 103)),
      MakeEntry('Z', 2, 4, 85, 99.99, "Deleted check", 1, 104),
      MakeEntry('C', 3, 1, 85, 0.10, "", 1, 105),
      MakeEntry('C', 3, 2, 85, 0.20, "", 1, 106),
      MakeEntry('D', 12, 31, 99, 0.01, "Last day"),
      MakeEntry('D', 1, 1, 1, 0.02, "First day"),
  };
  const std::vector<EntryRecord> checks2 = {
      MakeEntry('D', 1, 1, 86, 1000.00, "Opening"),
      MakeEntry('C', 2, 2, 86, 250.00, "Market", 1, 1),
      MakeEntry('W', 3, 3, 86, 40.00, "Present", 2),
      MakeEntry('P', 3, 4, 86, 12.34, "Card", 2),
      MakeEntry('I', 3, 31, 86, 3.33, "Bank"),
  };
  const std::vector<EntryRecord> invest = {
      MakeEntry('P', 1, 10, 85, 1000.00, "Buy", 2),
      MakeEntry('R', 3, 1, 85, 50.00, "Dividend", 2),
      MakeEntry('S', 6, 1, 85, 400.00, "Sell", 2),
      MakeEntry('F', 6, 1, 85, 10.00, "Broker", 2),
      MakeEntry('I', 7, 1, 85, 25.00, "Coupon", 2),
      MakeEntry('P', 2, 1, 85, 500.00, "Bonds", 1),
      MakeEntry('Z', 2, 2, 85, 123.00, "Deleted", 1),
      MakeEntry('S', 8, 1, 85, 600.00, "Bonds sold", 1),
  };
  // The figures of the register summaries, the summary of investments, the
  // investment reports' profits and the summaries of purchases.
  void ExpectTheProgramsSummaries(const std::map<std::string, double>& balances) const {
    struct Figure {
      std::string account;
      double expected;
    } figures[] = {
        {"Assets:Checking:1 Joint", RegisterTotal(checks1)},
        {"Assets:Checking:2 Savings", RegisterTotal(checks2)},
        {"Assets:Investments:Bonds", InvestedBalance(invest, 1)},
        {"Assets:Investments:Stocks", InvestedBalance(invest, 2)},
        {"Equity:Investments:Bonds", Profit(invest, 1)},
        {"Equity:Investments:Stocks", Profit(invest, 2)},
        // The same group name in two accounts is one expense account.
        {"Expenses:Food", PurchaseTotal(checks1, 1) + PurchaseTotal(checks2, 1)},
        {"Expenses:Rent", PurchaseTotal(checks1, 2)},
        {"Expenses:Car", PurchaseTotal(checks1, 3)},
        {"Expenses:Gifts", PurchaseTotal(checks2, 2)},
    };
    for (const Figure& figure : figures)
      EXPECT_NEAR(BalanceOf(balances, figure.account), figure.expected, 0.005) << figure.account;
  }

  ExportData data;
  ExportResult result;
};

TEST_F(ExportBalances, HledgerGivesTheProgramsSummaries) {
  SKIP_WITHOUT("hledger");
  ExpectTheProgramsSummaries(HledgerBalances({data.Journal()}));
}

TEST_F(ExportBalances, LedgerGivesTheProgramsSummaries) {
  SKIP_WITHOUT("ledger");
  ExpectTheProgramsSummaries(LedgerBalances(data.Journal()));
}

TEST_F(ExportBalances, HledgerShowsTheFiguresWorkedByHand) {
  // The figures the program shows for this data, worked by hand: a slip in
  // the helpers above cannot hide a slip in the export.
  SKIP_WITHOUT("hledger");
  auto balances = HledgerBalances({data.Journal()});
  EXPECT_NEAR(BalanceOf(balances, "Assets:Checking:1 Joint"), 940.84, 1e-9);
  EXPECT_NEAR(BalanceOf(balances, "Assets:Investments:Stocks"), 650.00, 1e-9);
  EXPECT_NEAR(BalanceOf(balances, "Equity:Investments:Stocks"), -585.00, 1e-9);
  EXPECT_NEAR(BalanceOf(balances, "Assets:Investments:Bonds"), -100.00, 1e-9);
  EXPECT_NEAR(BalanceOf(balances, "Assets:Cash"), -(5.55 + 12.34), 1e-9);
  EXPECT_NEAR(BalanceOf(balances, "Expenses:Investment Fees"), 10.00, 1e-9);
}

TEST_F(ExportBalances, APeriodGivesTheSummaryOfPurchasesOfThatPeriod) {
  SKIP_WITHOUT("hledger");
  // The summary's period 1/6/85 to 2/3/85, both days included.
  auto balances = HledgerBalances({data.Journal()}, "-b 1985-01-06 -e 1985-02-04");
  int from = DateKey(1, 6, 85), to = DateKey(2, 3, 85);
  EXPECT_NEAR(BalanceOf(balances, "Expenses:Food"), PurchaseTotal(checks1, 1, from, to), 0.005);
  EXPECT_NEAR(BalanceOf(balances, "Expenses:Rent"), PurchaseTotal(checks1, 2, from, to), 0.005);
  EXPECT_NEAR(BalanceOf(balances, "Expenses:Car"), PurchaseTotal(checks1, 3, from, to), 0.005);
}

TEST_F(ExportBalances, DeletedEntriesAreListedAndCountNowhere) {
  ASSERT_EQ(result.left_out.size(), 2u);
  EXPECT_EQ(DescribeLeftOut(result.left_out[0]),
            "check1.dat entry 8 (Z 2/4/85 $99.99 Deleted check): deleted");
  EXPECT_EQ(DescribeLeftOut(result.left_out[1]),
            "INVEST.DAT entry 7 (Z 2/2/85 $123.00 Deleted): deleted");
  std::string journal = data.dir.Read("tallywix.journal");
  EXPECT_NE(journal.find(";   check1.dat entry 8 (Z 2/4/85 $99.99 Deleted check): deleted\n"),
            std::string::npos);
  EXPECT_EQ(journal.find("\n2085"), std::string::npos);
  EXPECT_EQ(journal.find("99.99\n"), std::string::npos);
}

TEST_F(ExportBalances, TransactionsCarryTheEntrysMarks) {
  std::string journal = data.dir.Read("tallywix.journal");
  // A verified check is cleared and has its number as its code; a tax
  // deduction is tagged; an empty remark is named by the type.
  EXPECT_NE(journal.find("1985-01-05 * (101) Grocer  ; check1.dat entry 2\n"), std::string::npos);
  EXPECT_NE(journal.find("1985-02-03 (103) Landlord  ; check1.dat entry 7\n"
                         "    ; tax-deductible: yes\n"),
            std::string::npos);
  EXPECT_NE(journal.find("1985-03-01 (105) Check 105  ; check1.dat entry 9\n"), std::string::npos);
  // Years 1-68 are in the 2000s, 69-99 in the 1900s; the journal is in date order.
  std::size_t first = journal.find("\n2001-01-01 First day");
  std::size_t last = journal.find("\n1999-12-31 Last day");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(last, std::string::npos);
  EXPECT_LT(last, first);
}

}  // namespace
}  // namespace tw::test
