#pragma once
// What the budgets read of a checking account: its purchase groups' names
// and what it spent in each group month by month. Spending is what the
// summary of purchases counts (records/EntryTypes.h: checks, cash purchases
// and withdrawals; deleted entries and other types not at all), by the
// month and year of the entry's date; entries whose date no calendar holds
// count in no month. The files are only read, and a missing one holds
// nothing.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "budget/Budget.h"
#include "store/DataFiles.h"

namespace tw {

// Spending by group: 0 (no group) to 99, and one slot for a group number no
// group can have (a damaged entry), spent all the same.
inline constexpr int kOutOfRangeGroup = 100;
using GroupAmounts = std::array<Cents, kOutOfRangeGroup + 1>;

// Months from `first` (MonthIndex), `count` of them.
struct MonthRange {
  int first = 0;
  int count = 0;
};

struct AccountData {
  int account = 0;
  std::vector<std::string> stored_names;  // group i + 1, 20 characters
  // The groups that have a name (neither blank nor deleted), by the name
  // the journal gives their expense account: one name in two accounts is
  // one account there, and one in the view of all accounts.
  std::map<int, std::string> ledger_names;
  std::vector<GroupAmounts> spent;  // a month of the range each

  bool Named(int group) const { return ledger_names.count(group) != 0; }
  // The stored name, 20 characters, blanks when there is none.
  std::string StoredName(int group) const;
};

// Reads account `account` (1-10) on the data drive of `files`; its check
// file only for a range of months. Raises the error code of a file that is
// there but cannot be read.
AccountData ReadAccountData(DataFiles& files, int account, MonthRange range);

}  // namespace tw
