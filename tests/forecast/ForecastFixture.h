#pragma once
// A data set with bills, expected income and balances, and the forecast's
// view of it, for the tests of the forecast room.

#include <fstream>
#include <string>
#include <vector>

#include "forecast/IncomeFile.h"
#include "forecast/Schedule.h"
#include "records/BillDates.h"
#include "records/IncomeRecord.h"
#include "support/Scenario.h"
#include "text/CalendarDate.h"

namespace tw::test {

// A bill of checking account `account`; `repeat` M, Y or N.
inline EntryRecord UnpaidBill(int month, int day, int year, double amount, const std::string& payee,
                              int account = 1, char repeat = 'M') {
  EntryRecord bill = MakeEntry('U', month, day, year, amount, payee, account);
  bill.tax_flag = repeat;
  return bill;
}

inline IncomeRecord Income(int month, int day, int year, double amount, const std::string& payee,
                           int account = 1, char repeat = kMonthlyIncome) {
  IncomeRecord income;
  income.account = static_cast<std::int16_t>(account);
  income.month = static_cast<std::int16_t>(month);
  income.day = static_cast<std::int16_t>(day);
  income.year = static_cast<std::int16_t>(year);
  income.repeat = repeat;
  income.amount = amount;
  income.payee = payee + std::string(25 - payee.size(), ' ');
  return income;
}

// INCOME.DAT holding `incomes`, records 1 on, as IncomeFile writes them.
inline void WriteIncomeFile(const std::filesystem::path& file,
                            const std::vector<IncomeRecord>& incomes) {
  std::string bytes;
  for (const IncomeRecord& income : incomes) {
    std::vector<std::uint8_t> record = EncodeIncome(income);
    bytes.append(record.begin(), record.end());
  }
  std::ofstream(file, std::ios::binary) << bytes;
}

inline int DayNumberOf(int year, int month, int day) {
  return DayNumber({year, month, day});
}

inline std::string IsoOf(int day_number) {
  return IsoDate(DateOfDayNumber(day_number));
}

// A fresh data set in a temporary directory, read as the forecast reads it.
struct ForecastData {
  ForecastData() { StartDataFiles(dir.path()); }

  void Bills(const std::vector<EntryRecord>& bills) const { AddEntries(dir / "unpaid.dat", bills); }
  void Balance(int account, double balance, int minimum = 0) const {
    AddEntries(dir / CheckFileName(account), {}, balance, 0, static_cast<std::int16_t>(minimum));
  }
  void Incomes(const std::vector<IncomeRecord>& incomes) const {
    WriteIncomeFile(dir / kIncomeFile, incomes);
  }
  Schedule Read() {
    DataFiles files(disk);
    return ReadSchedule(files);
  }

  TempDir dir;
  Disk disk{Drives{dir.path(), {}}};
};

}  // namespace tw::test
