// The unpaid bills as hledger periodic rules, in a file beside the journal
// that `hledger --forecast` reads with it.

#include <gtest/gtest.h>

#include "export/ExportFixture.h"
#include "export/LedgerTools.h"
#include "text/CalendarDate.h"

namespace tw::test {
namespace {

// Exports an opening deposit and nine bills, and checks what the bills become: hledger rules for
// those that can fall due, listed lines for the rest. SetUp writes the data and runs the export
// before a test starts, so the tests read finished files. The forecast tests hand hledger the
// journal and the bills journal together, since the rules stand in the second file alone. The last
// test compares result.left_out and the file's text and needs neither hledger nor ledger.
class ExportBills : public ::testing::Test {
 protected:
  void SetUp() override {
    data.AccountNames({"Joint", "Savings"});
    data.Checks(1, {MakeEntry('D', 1, 1, 85, 1000.00, "Opening")});
    // The order matters: messages and rule comments number a bill by its place here, counted from
    // 1, so Paid once is bill 5 and Due 2/31 is bill 9. Bills 5 to 8 are left out, for four
    // different reasons.
    data.Bills({
        Bill(1, 15, 85, 30.00, "Phone", 1, 'M'),
        Bill(3, 10, 85, 100.00, "Insurance", 2, 'Y'),
        Bill(4, 20, 85, 45.00, "Dentist", 1, 'N'),
        Bill(1, 31, 85, 5.00, "Paper", 1, 'M'),
        MakeEntry('Z', 3, 1, 99, 9.00, "Paid once", 1),
        Bill(5, 1, 85, 11.00, "No account", 11, 'M'),
        Bill(5, 1, 85, 12.00, "Odd recurrence", 1, 'X'),
        Bill(13, 1, 85, 13.00, "Month 13", 1, 'N'),
        Bill(2, 31, 85, 7.00, "Due 2/31", 1, 'N'),
    });
    result = data.Export();
  }

  std::vector<RegisterLine> Forecast(const std::string& period, const std::string& query) {
    return HledgerRegister({data.Journal(), data.BillsJournal()},
                           "--forecast=" + period + " " + query);
  }

  ExportData data;
  ExportResult result;
};

TEST_F(ExportBills, ForecastShowsEachBillWhenItFallsDue) {
  SKIP_WITHOUT("hledger");
  std::map<std::string, std::vector<std::string>> dates;
  // The end of the period is excluded, so it covers the twelve months of 1985. The query keeps the
  // checking side of a transaction, one line per due date.
  for (const RegisterLine& line : Forecast("1985-01-01..1986-01-01", "Assets:Checking")) {
    dates[line.description].push_back(line.date);
    if (line.description == "Insurance") {
      EXPECT_EQ(line.account, "Assets:Checking:2 Savings");
    }
    if (line.description == "Phone") {
      EXPECT_DOUBLE_EQ(line.amount, -30.00);
    }
  }
  // Each on its due day; the bill due on the 31st on the last day of the
  // months without one.
  std::vector<std::string> fifteenths, last_days;
  for (int month = 1; month <= 12; ++month) {
    const std::string start = "1985-" + std::string(month < 10 ? "0" : "") + std::to_string(month);
    fifteenths.push_back(start + "-15");
    last_days.push_back(start + "-" + std::to_string(DaysInMonth(1985, month)));
  }
  EXPECT_EQ(dates["Phone"], fifteenths);
  EXPECT_EQ(dates["Paper"], last_days);
  EXPECT_EQ(dates["Insurance"], std::vector<std::string>{"1985-03-10"});
  EXPECT_EQ(dates["Dentist"], std::vector<std::string>{"1985-04-20"});
  EXPECT_EQ(dates["Due 2/31"], std::vector<std::string>{"1985-02-28"});
  EXPECT_EQ(dates["Opening"], std::vector<std::string>{"1985-01-01"});
  // Operator [] adds a missing name, so after the lookups above the count passes six when the
  // forecast has a description not looked up.
  EXPECT_EQ(dates.size(), 6u);  // the paid bill and the bills left out are in no rule
}

TEST_F(ExportBills, AYearlyBillFallsDueEveryYear) {
  SKIP_WITHOUT("hledger");
  std::vector<std::string> dates;
  // Insurance is the one bill on account 2 and Savings has no entries, so the lines need no filter
  // by description.
  for (const RegisterLine& line : Forecast("1985-01-01..1988-01-01", "Assets:Checking:2"))
    dates.push_back(line.date);
  EXPECT_EQ(dates, (std::vector<std::string>{"1985-03-10", "1986-03-10", "1987-03-10"}));
}

TEST_F(ExportBills, ForecastBalanceIsTheBalanceLessTheBills) {
  SKIP_WITHOUT("hledger");
  auto forecast =
      HledgerBalances({data.Journal(), data.BillsJournal()}, "--forecast=1985-01-01..1986-01-01");
  // 1000 - 360 - 60 - 45 - 7 = 528; the insurance of 100 comes out of Savings and has no part
  // here.
  EXPECT_DOUBLE_EQ(BalanceOf(forecast, "Assets:Checking:1 Joint"),
                   1000.00 - 12 * 30.00 - 12 * 5.00 - 45.00 - 7.00);
  // Without --forecast the rules change nothing.
  auto plain = HledgerBalances({data.Journal(), data.BillsJournal()});
  EXPECT_DOUBLE_EQ(BalanceOf(plain, "Assets:Checking:1 Joint"), 1000.00);
}

TEST_F(ExportBills, LedgerReadsTheJournalAlone) {
  SKIP_WITHOUT("ledger");
  EXPECT_DOUBLE_EQ(BalanceOf(LedgerBalances(data.Journal()), "Assets:Checking:1 Joint"), 1000.00);
}

TEST_F(ExportBills, BillsThatCannotFallDueAreListed) {
  std::vector<std::string> expected = {
      "unpaid.dat bill 5 (Z 3/1/99 $9.00 Paid once): paid or deleted",
      "unpaid.dat bill 6 (U 5/1/85 $11.00 No account): no such checking account",
      "unpaid.dat bill 7 (U 5/1/85 $12.00 Odd recurrence): no such recurrence",
      "unpaid.dat bill 8 (U 13/1/85 $13.00 Month 13): no such date",
  };
  std::vector<std::string> listed;
  for (const LeftOutEntry& entry : result.left_out) listed.push_back(DescribeLeftOut(entry));
  // Comparing whole vectors checks the order and the count too. Month 13 is refused, while 2/31
  // still gets a rule on the month's last day.
  EXPECT_EQ(listed, expected);
  std::string bills = data.dir.Read("tallywix.bills.journal");
  for (const std::string& line : expected)
    EXPECT_NE(bills.find(";   " + line + "\n"), std::string::npos) << line;
  EXPECT_NE(bills.find("~ every 15th day of month from 1985-01-15  Phone  ; unpaid.dat bill 1, "
                       "due 1/15/85, monthly\n"),
            std::string::npos);
  EXPECT_NE(bills.find("~ 1985-02-28  Due 2/31  ; unpaid.dat bill 9, due 2/31/85, once\n"),
            std::string::npos);
}

}  // namespace
}  // namespace tw::test
