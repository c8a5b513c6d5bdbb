#pragma once
// A data directory's files as they are stored, read without changing any:
// the entries of every entry file, the names of every names file, and the
// account names.

#include <array>
#include <string>
#include <vector>

#include "records/DataSet.h"
#include "records/IncomeRecord.h"
#include "records/Records.h"
#include "records/StatementRecords.h"
#include "store/Disk.h"

namespace tw {

struct StoredEntry {
  int number = 0;  // the entry number the user sees: the record number minus 1
  EntryRecord entry;
};

struct StoredEntries {
  std::string file;  // the file's name in the data set ("check1.dat")
  bool present = false;
  std::vector<StoredEntry> entries;  // records 2 to NextRecord - 1
};

struct StoredNames {
  std::string file;
  bool present = false;
  std::vector<std::string> names;  // names[i] is number i + 1 (record i + 3), 20 characters
};

struct StoredIncome {
  int number = 0;  // its record
  IncomeRecord income;
};

struct StoredIncomes {
  std::string file;
  bool present = false;
  std::vector<StoredIncome> incomes;  // none when the file is damaged
};

struct StoredStatements {
  std::string file;
  bool present = false;
  std::vector<StatementBlock> reconciled;  // the statements kept, in file order
};

// BUDGET.DAT as it lies on the disk; the budget room reads its records.
struct StoredBudgets {
  std::string file = kBudgetFile;
  bool present = false;
  std::string bytes;
};

struct StoredData {
  std::array<std::string, kAccountCount + 1> account_names;  // 1 to 10, as read from account.tw
  std::array<StoredEntries, kAccountCount + 1> checks;       // 1 to 10
  std::array<StoredNames, kAccountCount + 1> groups;         // 1 to 10
  StoredEntries unpaid;
  StoredEntries invest;
  StoredNames invest_names;
  StoredIncomes income;  // INCOME.DAT, the expected income
  StoredStatements statements;
  StoredBudgets budgets;
  // What a reader of the export should know about the files: a file that is
  // missing or shorter than its header says, a statements file damaged.
  std::vector<std::string> notes;
  // Whether any file of the data set is there at all.
  bool AnyPresent() const;
};

// Reads the data set on `disk`'s current drive. Opens files read-only and
// creates none; a missing file reads as empty. Raises the error code of a
// file that is there but cannot be read.
StoredData ReadStoredData(Disk& disk);

}  // namespace tw
