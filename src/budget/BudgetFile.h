#pragma once
// BUDGET.DAT, the budgets of the data set: read whole and checked, and
// changed by one save. A damaged or cut-short file is refused with what is
// wrong and never written; a missing one holds no budgets and is made by
// the first save.

#include <string>
#include <vector>

#include "budget/Budget.h"
#include "records/BudgetRecord.h"
#include "store/DataFiles.h"

namespace tw {

struct BudgetBook {
  std::vector<Budget> budgets;    // in the order of the file
  std::vector<int> records;       // the record of each budget
  std::vector<int> free_records;  // records of budgets removed, taken again first
  int record_count = 0;

  // The budget of a group for a year; null when it has none.
  const Budget* Find(int account, int group, int year) const;
};

// The record a budget is stored as, amounts in dollars.
BudgetRecord RecordOf(const Budget& budget);

// The file's bytes as read; raises BudgetError when a record is damaged (an
// account, group, year, rollover mark or amount no budget can have, or a
// second budget of one group and year) or the last one is cut short.
BudgetBook DecodeBudgetFile(const std::string& bytes);

// From the data drive of `files`; raises BudgetError as DecodeBudgetFile
// does, and the error code of a failing read.
BudgetBook ReadBudgets(DataFiles& files);

// A budget to set in the place of the one of its account, group and year,
// or to remove.
struct BudgetChange {
  Budget budget;
  bool remove = false;
};

// All the changes in one save (store/Save.h): each budget's record is
// written over, a new budget takes a free record or one at the end, a
// removed one is freed. The file is read and checked first, and a damaged
// one is left as it is (BudgetError).
void SaveBudgets(DataFiles& files, const std::vector<BudgetChange>& changes);

}  // namespace tw
