// The journal declares what it uses, so that the tools' strict readings take
// it: `hledger check --strict` passes, with the bill rules beside it too;
// `ledger --pedantic` reads it without an error and `ledger --strict`
// without a warning. Every kind of entry is here, and an account and the
// unassigned group that only the bills use.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export/ExportFixture.h"
#include "export/LedgerTools.h"
#include "support/ReadFile.h"

namespace tw::test {
namespace {

class ExportStrict : public ::testing::Test {
 protected:
  void SetUp() override {
    data.AccountNames({"Joint", "Savings", "Bills only"});
    data.Groups(1, {"Food", "Rent"});
    data.Checks(1, {
                       Verified(MakeEntry('D', 1, 2, 85, 1500.00, "Paycheck")),
                       TaxDeductible(MakeEntry('C', 1, 5, 85, 30.10, "Grocer", 1, 101)),
                       MakeEntry('P', 1, 10, 85, 5.55, "Market", 1),
                       MakeEntry('W', 2, 1, 85, 10.00, "Cash for rent", 2),
                       MakeEntry('I', 1, 31, 85, 1.53, "Bank"),
                   });
    data.Checks(2, {MakeEntry('D', 1, 1, 86, 1000.00, "Opening")});
    data.InvestmentNames({"Bonds"});
    data.Investments({
        MakeEntry('P', 1, 10, 85, 1000.00, "Buy", 1),
        MakeEntry('R', 3, 1, 85, 50.00, "Dividend", 1),
        MakeEntry('S', 6, 1, 85, 400.00, "Sell", 1),
        MakeEntry('F', 6, 1, 85, 10.00, "Broker", 1),
        MakeEntry('I', 7, 1, 85, 25.00, "Coupon", 1),
    });
    data.Bills({
        Bill(1, 15, 85, 30.00, "Phone", 3, 'M'),
        Bill(3, 10, 85, 100.00, "Insurance", 3, 'Y'),
        Bill(4, 20, 85, 45.00, "Dentist", 3, 'N'),
    });
    data.Export();
  }

  ExportData data;
};

TEST_F(ExportStrict, HledgerChecksTheJournalStrictly) {
  SKIP_WITHOUT("hledger");
  for (const std::string forecast : {"", "--forecast=1985..1987"}) {
    Verdict verdict = HledgerStrictCheck({data.Journal(), data.BillsJournal()}, forecast);
    EXPECT_EQ(verdict.status, 0) << forecast << "\n" << verdict.output;
  }
  Verdict alone = HledgerStrictCheck({data.Journal()});
  EXPECT_EQ(alone.status, 0) << alone.output;
}

TEST_F(ExportStrict, LedgerReadsItPedanticallyAndStrictly) {
  SKIP_WITHOUT("ledger");
  Verdict pedantic = LedgerRead(data.Journal(), "--pedantic");
  EXPECT_EQ(pedantic.status, 0) << pedantic.output;
  EXPECT_THAT(pedantic.output, ::testing::Not(::testing::HasSubstr("Error")));
  Verdict strict = LedgerRead(data.Journal(), "--strict");
  EXPECT_EQ(strict.status, 0) << strict.output;
  EXPECT_THAT(strict.output, ::testing::Not(::testing::HasSubstr("Warning")));
  // What it read: the balance of every kind of account.
  EXPECT_THAT(strict.output, ::testing::HasSubstr("Assets:Cash"));
  EXPECT_THAT(strict.output, ::testing::HasSubstr("Expenses:Investment Fees"));
}

// Each file's heading declares exactly what it uses, in order: the
// commodity, the tag, then the accounts; the journal's those of the bill
// rules too.
TEST_F(ExportStrict, EachHeadingDeclaresWhatItsFileUses) {
  const struct {
    std::filesystem::path file;
    std::string declared;
  } cases[] = {
      {data.Journal(),
       "commodity $\n"
       "tag tax-deductible\n"
       "account Assets:Cash\n"
       "account Assets:Checking:1 Joint\n"
       "account Assets:Checking:2 Savings\n"
       "account Assets:Checking:3 Bills only\n"
       "account Assets:Investments:Bonds\n"
       "account Equity:Investments:Bonds\n"
       "account Expenses:Food\n"
       "account Expenses:Investment Fees\n"
       "account Expenses:Rent\n"
       "account Expenses:Unassigned\n"
       "account Income:Deposits\n"
       "account Income:Interest\n"
       "account Income:Investments:Cash Income\n"
       "account Income:Investments:Interest and Dividends\n"},
      {data.BillsJournal(),
       "commodity $\n"
       "account Assets:Checking:3 Bills only\n"
       "account Expenses:Unassigned\n"},
  };
  for (const auto& c : cases) {
    const std::string text = ReadFile(c.file);
    // After the comment lines of the heading and a blank line.
    const std::size_t from = text.find("\n\n") + 2;
    EXPECT_EQ(text.substr(from, text.find("\n\n", from) + 1 - from), c.declared) << text;
  }
}

}  // namespace
}  // namespace tw::test
