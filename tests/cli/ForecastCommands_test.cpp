// `tallywix bills`, `tallywix forecast` and `tallywix income` as a script
// runs them: what they print, what they refuse, and what they save.

#include <gtest/gtest.h>

#include "forecast/ForecastFixture.h"
#include "store/DirectoryLock.h"
#include "support/Command.h"
#include "support/Locks.h"

namespace tw::test {
namespace {

// Each test stores balances, bills and incomes in a temporary data directory, runs the built
// binary on it through the shell, and compares output, errors and exit status with exact text. The
// fixture writes two accounts first, so a test adds bills or incomes before its first run. Today
// is handed over in the environment, which keeps the dates and day counts in the expected text
// fixed. Runs within one test share the directory, so what one run saves the next one reads.
struct CommandRun {
  std::string out, err;
  // Starts at -1 so that a status nobody filled in cannot pass for success, which is 0.
  int status = -1;
};

class ForecastCommands : public ::testing::Test {
 protected:
  // Account 1 starts at 1000.00 with a minimum balance of 500, account 2 at 50.00 with none given,
  // which the forecast prints as $0. The running balances expected below are all counted from
  // these figures.
  void SetUp() override {
    data.dir.Write(kAccountNamesFile, "Joint\r\nSavings\r\n");
    data.Balance(1, 1000.00, 500);
    data.Balance(2, 50.00);
  }

  // The binary with `args` and the data directory, today `today`
  // (MM-DD-YYYY).
  CommandRun Tallywix(const std::string& args, const std::string& today = "12-20-2026") {
    // The -u options clear settings of the person running the tests that could steer the binary
    // elsewhere. `args` goes in unquoted, so a test can quote a payee with a space itself.
    // Standard error goes to a file, so that the two streams can be checked apart, and standard
    // input is empty, so no run can wait for typing.
    const std::string command =
        "env -u TALLYWIX_HOME -u TALLYWIX_DRIVE_A -u TALLYWIX_DRIVE_B -u TALLYWIX_DRIVE_C "
        "-u TALLYWIX_DRIVE_D TALLYWIX_TODAY=" +
        today + " " + ShellQuoted(TALLYWIX_BINARY) + " " + args + " " +
        ShellQuoted(data.dir.path().string()) + " 2>" + ShellQuoted(errors.string()) +
        " </dev/null";
    CommandRun run;
    run.out = RunCommand(command, &run.status);
    run.err = scratch.Read("err.txt");
    return run;
  }

  ForecastData data;
  // Apart from the data directory, so that err.txt never lies among the data files. It must stay
  // declared before `errors`, whose initializer uses it.
  TempDir scratch;
  std::filesystem::path errors = scratch / "err.txt";
};

// Over the month's end and the year's: the overdue bill first, the bill on
// the 31st in December and January, income and bills of two accounts.
TEST_F(ForecastCommands, BillsListsWhatFallsDueOverTheYearsEnd) {
  data.Bills({
      UnpaidBill(12, 31, 26, 45.00, "Phone", 1, 'M'),
      UnpaidBill(1, 5, 27, 300.00, "Insurance", 2, 'Y'),
      UnpaidBill(12, 10, 26, 20.00, "Water", 1, 'N'),
      UnpaidBill(2, 1, 27, 9.00, "Beyond the horizon", 1, 'N'),
  });
  data.Incomes({Income(1, 1, 27, 1500.00, "Salary", 1)});
  // The last day counts: 11 days to 12/31 and 31 more make 01/31/27, day 42, so the phone bill
  // shows a second time. The bill of 02/01/27 would be day 43 and is left out.
  CommandRun run = Tallywix("bills --all --days 42");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "BILLS AHEAD, ALL ACCOUNTS\n"
            "42 days from 12/20/26 to 01/31/27\n"
            " Due       Acct  Payee                         Amount  When\n"
            "*12/10/26   1    Water                         -20.00  10 days late\n"
            " 12/31/26   1    Phone                         -45.00  in 11 days\n"
            " 01/01/27   1    Salary                       1500.00  in 12 days\n"
            " 01/05/27   2    Insurance                    -300.00  in 16 days\n"
            " 01/31/27   1    Phone                         -45.00  in 42 days\n");
  EXPECT_EQ(run.err, "");

  run = Tallywix("bills --days 42");  // config.tw's active account, 1
  EXPECT_EQ(run.out.find("Insurance"), std::string::npos) << run.out;
  // rfind with position 0 looks only at the start of the text, so a result of 0 means the output
  // begins with this heading.
  EXPECT_EQ(run.out.rfind("BILLS AHEAD, ACCOUNT 1: Joint\n", 0), 0u) << run.out;
  run = Tallywix("bills --account 2 --days 42 --csv");
  // CSV writes the year first and gives the days as a bare number, negative amounts for bills, and
  // no heading above the column names.
  EXPECT_EQ(run.out,
            "date,account,kind,payee,amount,days\n"
            "2027-01-05,2,bill,Insurance,-300.00,16\n");
}

TEST_F(ForecastCommands, AMonthlyBillOnThe31stFallsOnFebruarysLastDay) {
  data.Bills({UnpaidBill(1, 31, 27, 100.00, "Rent, flat", 1, 'M')});
  // 75 days from 01/15/27 reach exactly 03/31/27 (16 + 28 + 31). The March line shows that the day
  // is taken from the bill's own 31st again, not from February's 28th. The payee holds a comma, so
  // CSV puts it in quotes.
  CommandRun run = Tallywix("forecast --account 1 --days 75 --csv", "01-15-2027");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "date,account,payee,change,balance\n"
            "2027-01-31,1,\"Rent, flat\",-100.00,900.00\n"
            "2027-02-28,1,\"Rent, flat\",-100.00,800.00\n"
            "2027-03-31,1,\"Rent, flat\",-100.00,700.00\n");
  // The stored bill stays as it was.
  EXPECT_EQ(data.dir.Read("unpaid.dat").substr(46, 46),
            std::string(reinterpret_cast<const char*>(
                            EncodeEntry(UnpaidBill(1, 31, 27, 100.00, "Rent, flat")).data()),
                        46));
}

TEST_F(ForecastCommands, ForecastShowsTheLowestBalanceAndTheBillsBelowTheMinimum) {
  data.Bills({
      UnpaidBill(10, 25, 26, 50.00, "Cable", 1, 'M'),  // two months overdue, counting today
      UnpaidBill(12, 28, 26, 600.00, "Rent", 1, 'N'),
      UnpaidBill(1, 2, 27, 80.00, "Gym", 2, 'M'),
  });
  data.Incomes({Income(1, 1, 27, 700.00, "Salary", 1, kOnceIncome)});
  // Without --account the forecast covers both accounts, where bills keeps to the active one.
  CommandRun run = Tallywix("forecast --days 15");
  EXPECT_EQ(run.status, 0) << run.err;
  // Overdue repeats all fall on today: Cable of 10/25 is 56 days late and that of 11/25 is 25 days
  // late, so 1000.00 drops to 900.00 at once. Cable of 12/25 and Rent then bring it to 250.00,
  // under the minimum of 500, which earns the star. The salary lifts it back to 950.00. Account 2
  // falls from 50.00 to -30.00, and with a minimum of 0 the wording becomes "below zero".
  EXPECT_EQ(run.out,
            "FORECAST OF CHECKING ACCOUNT 1: Joint\n"
            "15 days from 12/20/26 to 01/04/27, minimum balance $500\n"
            "Lowest balance $250.00 on 12/28/26, below the minimum balance\n"
            "Balance today $1000.00\n"
            " Date      Payee                         Change     Balance\n"
            " 12/20/26  Cable                         -50.00      950.00  56 days late\n"
            " 12/20/26  Cable                         -50.00      900.00  25 days late\n"
            " 12/25/26  Cable                         -50.00      850.00\n"
            "*12/28/26  Rent                         -600.00      250.00\n"
            " 01/01/27  Salary                        700.00      950.00\n"
            "\n"
            "FORECAST OF CHECKING ACCOUNT 2: Savings\n"
            "15 days from 12/20/26 to 01/04/27, minimum balance $0\n"
            "Lowest balance -$30.00 on 01/02/27, below zero\n"
            "Balance today $50.00\n"
            " Date      Payee                         Change     Balance\n"
            "*01/02/27  Gym                           -80.00      -30.00\n");
}

TEST_F(ForecastCommands, WhatCannotBePlacedIsListedWithItsRecord) {
  // The bad bill is stored first, so it is record 2 and the good one record 3. One bill without a
  // valid date must not cost the listing of the others, nor turn the exit status into a failure.
  data.Bills({UnpaidBill(13, 1, 27, 10.00, "Month 13"), UnpaidBill(12, 30, 26, 5.00, "Kept")});
  CommandRun run = Tallywix("bills");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find(" 12/30/26   1    Kept                           -5.00  in 10 days\n"
                         "Left out: unpaid.dat record 2, Month 13: no such date\n"),
            std::string::npos)
      << run.out;
  run = Tallywix("forecast --csv");
  EXPECT_EQ(run.out.find("Month 13"), std::string::npos);
  // With --csv the note moves to standard error, so that a script reading standard output meets
  // nothing but rows.
  EXPECT_EQ(run.err, "tallywix forecast: left out unpaid.dat record 2, Month 13: no such date\n");
}

TEST_F(ForecastCommands, IncomeIsAddedChangedDeletedAndListedWithItsId) {
  // The three incomes use different spellings of a date, and this amount has a comma between
  // thousands. The é takes two bytes in UTF-8 but one column in print, so the expected line aligns
  // only if the padding counts characters.
  CommandRun run = Tallywix(
      "income add --account 2 --payee 'Café rent' --amount 1,250.50 "
      "--date 2027-01-31 --repeat monthly");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Added income 1:\n"
            "  ID  Acct  Payee                         Amount  First     Repeat\n"
            "   1   2    Café rent                    1250.50  01/31/27  monthly\n");
  Tallywix("income add --account 1 --payee Refund --amount 40 --date 1/5/27 --repeat once");
  Tallywix("income add --account 1 --payee Bonus --amount 99 --date 12/24/26 --repeat yearly");
  EXPECT_EQ(Tallywix("income delete 2").out, "Deleted income 2.\n");
  // Only the amount and the repeat are given; the comparison with the stored record below shows
  // that payee, account and date keep their values. The income is still number 3 although number 2
  // is gone.
  run = Tallywix("income change 3 --amount 100 --repeat once");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Tallywix("income list").out,
            "  ID  Acct  Payee                         Amount  First     Repeat\n"
            "   1   2    Café rent                    1250.50  01/31/27  monthly\n"
            "   3   1    Bonus                         100.00  12/24/26  once\n");
  const std::string file = data.dir.Read(kIncomeFile);
  // IDs count records from 1 with no header in front, so income 3 fills the bytes from 2 to 3
  // record lengths. The deleted income 2 keeps its place in the file, which is why later IDs do
  // not shift.
  std::optional<IncomeRecord> stored = DecodeIncome(std::vector<std::uint8_t>(
      file.begin() + 2 * kIncomeRecordLength, file.begin() + 3 * kIncomeRecordLength));
  // ASSERT rather than EXPECT: the next line dereferences the optional, which is undefined when it
  // is empty.
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, Income(12, 24, 26, 100, "Bonus", 1, kOnceIncome));
  EXPECT_EQ(Tallywix("forecast --account 1 --days 10 --csv").out,
            "date,account,payee,change,balance\n"
            "2026-12-24,1,Bonus,100.00,1100.00\n");
}

TEST_F(ForecastCommands, RefusesWhatTheBillFormRefusesAndSavesNothing) {
  data.Incomes({Income(1, 1, 27, 22, "Salary")});
  const std::string before = data.dir.Read(kIncomeFile);
  struct Case {
    const char* args;
    const char* message;  // the first line on standard error
  } cases[] = {
      {"income add --account 1 --payee X --amount 12,50 --date 2027-01-01 --repeat once",
       "--amount takes an amount above 0 and below 10,000,000, such as 1,234.56: not 12,50"},
      {"income add --account 1 --payee X --amount 0 --date 2027-01-01 --repeat once",
       "--amount takes an amount above 0 and below 10,000,000, such as 1,234.56: not 0"},
      {"income add --account 1 --payee X --amount 5 --date 2027-13-01 --repeat once",
       "--date takes a date YYYY-MM-DD or MM/DD/YY (1969 to 2068, not 2000): not 2027-13-01"},
      {"income add --account 1 --payee X --amount 5 --date 1/32/27 --repeat once",
       "--date takes a date YYYY-MM-DD or MM/DD/YY (1969 to 2068, not 2000): not 1/32/27"},
      {"income add --account 1 --payee X --amount 5 --date 2000-01-01 --repeat once",
       "--date takes a date YYYY-MM-DD or MM/DD/YY (1969 to 2068, not 2000): not 2000-01-01"},
      {"income add --account 1 --payee X --amount 5 --date 2027-01-01 --repeat weekly",
       "--repeat takes monthly, yearly or once: not weekly"},
      {"income add --account 11 --payee X --amount 5 --date 2027-01-01 --repeat once",
       "--account takes an account 1-10"},
      {"income add --account 1 --amount 5 --date 2027-01-01 --repeat once",
       "add needs --account, --payee, --amount, --date and --repeat"},
      {"income add --account 1 --payee 12345678901234567890123456 --amount 5 --date 2027-01-01 "
       "--repeat once",
       "--payee takes at most 25 characters"},
      {"income change --amount 5", "name the income's ID (income list shows them)"},
      {"income delete 1 --amount 5", "delete takes no income fields"},
      {"income pay 1", "say add, change, delete or list"},
      {"bills --days 367", "--days takes 0-366 days"},
      {"bills --account 1 --all", "--account and --all: one or the other"},
      {"forecast --all", "unknown option --all"},
      {"forecast --account 0", "--account takes an account 1-10"},
  };
  for (const Case& c : cases) {
    CommandRun run = Tallywix(c.args);
    // Status 2 means the command line itself was wrong; a well-formed command that the data cannot
    // satisfy ends with 1, as for income 2 below.
    EXPECT_EQ(run.status, 2) << c.args;
    // The expected prefix is built from the first word of `args`, so "bills --days 367" must be
    // answered by "tallywix bills: ". Only the first line of the errors is compared.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
              "tallywix " + std::string(c.args).substr(0, std::string(c.args).find(' ')) + ": " +
                  c.message)
        << c.args;
    EXPECT_EQ(run.out, "") << c.args;
  }
  CommandRun run = Tallywix("income change 2 --amount 5");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tallywix income: no income number 2\n");
  // Compared once after all the refusals, so a single byte written by one of them fails the test.
  EXPECT_EQ(data.dir.Read(kIncomeFile), before);
}

TEST_F(ForecastCommands, ADamagedIncomeFileIsRefusedAndLeftAsItIs) {
  data.Incomes({Income(1, 1, 27, 22, "Salary")});
  // Three bytes after the last whole record make a file whose length is no multiple of the record
  // length. Commands that only read must refuse it too, since their figures would rest on a file
  // known to be incomplete.
  data.dir.Write(kIncomeFile, data.dir.Read(kIncomeFile) + "cut");
  const std::string before = data.dir.Read(kIncomeFile);
  for (const char* args :
       {"bills", "forecast", "income list", "income delete 1",
        "income add --account 1 --payee X --amount 5 --date 2027-01-01 --repeat once"}) {
    CommandRun run = Tallywix(args);
    EXPECT_EQ(run.status, 1) << args;
    EXPECT_NE(run.err.find(": INCOME.DAT is damaged (its last record is cut short); it is left "
                           "as it is\n"),
              std::string::npos)
        << args << ": " << run.err;
  }
  EXPECT_EQ(data.dir.Read(kIncomeFile), before);
}

TEST_F(ForecastCommands, ADataDirectoryInUseOrWithoutDataFilesIsRefused) {
  DirectoryLocks other;
  // The lock is held by the test's own process until `other` goes out of scope at the end of the
  // test, so the binary meets a directory in use. Only the start of its message is compared, up to
  // where the holder is named.
  other.HoldHome(data.dir.path());
  CommandRun run =
      Tallywix("income add --account 1 --payee X --amount 5 --date 2027-01-01 --repeat once");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("tallywix income: " + data.dir.path().string() + " is in use by ", 0), 0u)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(data.dir / kIncomeFile));

  TempDir empty;
  // Built by hand because Tallywix() always appends the fixture's directory. Here standard error
  // joins the output, so one comparison covers both.
  const std::string command = "TALLYWIX_TODAY=01-15-2027 " + ShellQuoted(TALLYWIX_BINARY) +
                              " bills " + ShellQuoted(empty.path().string()) + " 2>&1";
  int status = 0;
  EXPECT_EQ(RunCommand(command, &status), "tallywix bills: no data files in " +
                                              empty.path().string() +
                                              ": start new data files first\n");
  EXPECT_EQ(status, 1);
  // Even a refused run must leave nothing behind, not so much as a lock file.
  EXPECT_TRUE(empty.Names().empty());
}

}  // namespace
}  // namespace tw::test
