// The bills journal places each bill and each expected income on the days
// the program's forecast does: hledger's forecast over the journal and the
// bills journal ends at the balance the program projects, at every horizon.

#include <gtest/gtest.h>

#include "export/ExportFixture.h"
#include "export/LedgerTools.h"
#include "forecast/ForecastFixture.h"
#include "forecast/Projection.h"
#include "support/Command.h"

namespace tw::test {
namespace {

// Today, before every bill's due date: the two agree on what falls due (the
// program counts a bill overdue today, hledger's forecast never before its
// start).
const CalendarDate kToday{2027, 1, 15};

class ExportForecast : public ::testing::Test {
 protected:
  void SetUp() override {
    data.AccountNames({"Joint", "Savings"});
    const std::vector<EntryRecord> joint = {MakeEntry('D', 1, 2, 27, 1000.00, "Opening"),
                                            MakeEntry('C', 1, 9, 27, 120.25, "Grocer", 0, 101)};
    AddEntries(data.dir / CheckFileName(1), joint, RegisterTotal(joint));
    const std::vector<EntryRecord> savings = {MakeEntry('D', 1, 3, 27, 300.00, "Opening")};
    AddEntries(data.dir / CheckFileName(2), savings, RegisterTotal(savings));
    data.Bills({
        Bill(1, 20, 27, 30.00, "Phone", 1, 'M'),
        Bill(1, 31, 27, 700.00, "Rent", 1, 'M'),
        Bill(2, 31, 27, 12.50, "Stored 2/31", 1, 'M'),
        Bill(5, 20, 27, 95.00, "Insurance", 2, 'Y'),
        Bill(2, 29, 27, 40.00, "Leap day", 2, 'Y'),
        Bill(3, 3, 27, 45.00, "Dentist", 1, 'N'),
        MakeEntry('Z', 3, 1, 99, 9.00, "Paid", 1),
    });
    WriteIncomeFile(data.dir / kIncomeFile,
                    {Income(1, 30, 27, 850.00, "Salary", 1),
                     Income(10, 31, 26, 25.00, "Rent in, since October", 2),
                     Income(6, 30, 27, 500.00, "Bonus", 1, kYearlyIncome),
                     Income(4, 1, 27, 60.00, "Refund", 2, kOnceIncome),
                     Income(1, 1, 27, 1.00, "Nowhere", 0), Income(13, 1, 27, 2.00, "Month 13", 1)});
    data.Export();
  }

  // The program's balance of `account` at the end of `days` ahead.
  double Projected(int account, int days) {
    Disk disk(Drives{data.dir.path(), {}});
    DataFiles files(disk);
    const Schedule schedule = ReadSchedule(files);
    const Forecast forecast = ForecastOf(schedule, account, DayNumber(kToday), days);
    return forecast.lines.empty() ? forecast.balance_today : forecast.lines.back().balance;
  }

  ExportData data;
};

TEST_F(ExportForecast, HledgersForecastEndsAtTheProjectedBalanceOfEachAccount) {
  SKIP_WITHOUT("hledger");
  const int today = DayNumber(kToday);
  // 2/28 (the bills of the 31st and of 2/31 fall on it), 2/28 of the next
  // year (the leap day's), a year: each with bills on its last day.
  for (int days : {5, 16, 44, 75, 135, 366}) {
    const std::string end = IsoOf(today + days);
    // hledger's forecast period ends before its end date: the day after END
    // brings END in, and -e (exclusive too) reports the balance at END.
    const std::string after = IsoOf(today + days + 1);
    const auto balances = HledgerBalances(
        {data.Journal(), data.BillsJournal()},
        "--forecast=" + IsoDate(kToday) + ".." + after + " -e " + after + " Assets:Checking");
    for (int account : {1, 2}) {
      const std::string name =
          account == 1 ? "Assets:Checking:1 Joint" : "Assets:Checking:2 Savings";
      EXPECT_NEAR(BalanceOf(balances, name), Projected(account, days), 0.001)
          << name << " at " << end << " (" << days << " days)";
    }
  }
}

TEST_F(ExportForecast, EachDayTheProgramPlacesAnOccurrenceHledgerDoesToo) {
  SKIP_WITHOUT("hledger");
  const int today = DayNumber(kToday);
  Disk disk(Drives{data.dir.path(), {}});
  DataFiles files(disk);
  const Schedule schedule = ReadSchedule(files);
  std::multiset<std::string> ours, theirs;
  for (const Due& due : DueUpTo(schedule, 0, today, today + 730))
    ours.insert(IsoOf(due.due_day) + " " + due.item->payee);
  for (const RegisterLine& line :
       HledgerRegister({data.Journal(), data.BillsJournal()},
                       "--forecast=" + IsoDate(kToday) + ".." + IsoOf(today + 731) +
                           " Assets:Checking date:" + IsoDate(kToday) + ".."))
    theirs.insert(line.date + " " + line.description);
  EXPECT_EQ(theirs, ours);
}

TEST_F(ExportForecast, TheRulesDeclareTheirAccountsAndTheBillsJournalIsStrict) {
  SKIP_WITHOUT("hledger");
  const std::string bills = data.dir.Read("tallywix.bills.journal");
  for (const char* line :
       {"account Assets:Checking:1 Joint\n", "account Assets:Checking:2 Savings\n",
        "account Expenses:Unassigned\n", "account Income:Deposits\n",
        "~ 2027-02-28  Stored 2/31  ; unpaid.dat bill 3, due 2/31/27, monthly\n",
        "~ every 31st day of month from 2027-03-31  Stored 2/31  ;", "~ 2027-02-28  Leap day  ;",
        "~ every 29th February from 2028-02-29  Leap day  ;",
        "~ every 20th May from 2027-05-20  Insurance  ;",
        "~ every 30th day of month from 2027-01-30  Salary  ; INCOME.DAT income "
        "1, from 1/30/27, monthly\n",
        "~ 2027-04-01  Refund  ;"})
    EXPECT_NE(bills.find(line), std::string::npos) << line;
  int status = -1;
  const std::string output = RunCommand(
      "hledger -f " + ShellQuoted(data.BillsJournal().string()) + " check accounts 2>&1", &status);
  EXPECT_EQ(status, 0) << output;
}

}  // namespace
}  // namespace tw::test
