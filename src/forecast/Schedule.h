#pragma once
// What the forecast knows of a data set: the unpaid bills and the expected
// income, each with its account, payee, amount, date and repeat, and each
// checking account's stored balance and minimum balance. Bills and income
// the forecast cannot place are left out with why.

#include <array>
#include <string>
#include <vector>

#include "records/DataSet.h"
#include "records/Records.h"
#include "store/DataFiles.h"

namespace tw {

enum class ScheduledKind { kBill, kIncome };

struct Scheduled {
  ScheduledKind kind = ScheduledKind::kBill;
  // The number the user sees: a bill's number (its record less 1), an
  // income's number (its record).
  int number = 0;
  int account = 1;
  std::string payee;  // code page 437, trailing blanks removed
  double amount = 0;  // as stored: money out for a bill, in for an income
  // The stored date and repeat in a bill's fields, so that every next date
  // comes from the one rule of records/BillDates.h.
  EntryRecord dates;
  // The change the item makes to its account's balance.
  double change() const { return kind == ScheduledKind::kBill ? -amount : amount; }
};

struct LeftOutItem {
  std::string file;  // "unpaid.dat", "INCOME.DAT"
  int record = 0;
  std::string payee;  // code page 437, trailing blanks removed
  std::string why;    // "no such date"
};

struct AccountStart {
  bool present = false;  // its check file is there
  double balance = 0;    // the stored balance
  int minimum = 0;       // the minimum balance flag, whole dollars
};

struct Schedule {
  std::vector<Scheduled> items;  // the bills in file order, then the income
  std::vector<LeftOutItem> left_out;
  std::array<AccountStart, kAccountCount + 1> accounts;  // 1 to 10
};

// Reads the data set on the data drive of `files`, opening files for
// reading only: a missing file holds nothing. Raises the error code of a
// file that cannot be read, and of a damaged income file (IncomeFile.h).
Schedule ReadSchedule(DataFiles& files);

// The file's texts as the forecast keeps them: trailing blanks removed.
std::string TrimmedText(const std::string& cp437);

}  // namespace tw
