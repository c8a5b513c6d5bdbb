#pragma once
// An import in two steps, so that a screen can show what will be added
// before anything is saved:
//
//   ImportPlan plan = PlanImport(files, ReadStatement(path, choices), group);
//   ...show plan.added, plan.already_there, plan.statement.bad...
//   if (MayApply(plan, skip_bad)) ApplyImport(files, plan);
//
// Both work on the active account's files in `files`; their disk failures
// raise the error codes of the data files (ErrorCode.h).

#include <cstdint>
#include <string>
#include <vector>

#include "import/Statement.h"
#include "store/DataFiles.h"

namespace tw {

struct ImportPlan {
  Statement statement;
  int account = 0;
  std::vector<EntryRecord> added;  // to be added, in date order
  // For each of `added`: the account of the rules file that named no
  // purchase group, so that the entry went to the default group; "" for
  // none.
  std::vector<std::string> ungrouped;
  std::vector<EntryRecord> already_there;  // in the file already: skipped
  std::int16_t next_record = 0;            // the check file's before the import
  double balance_before = 0;
  double balance_after = 0;            // with the added entries
  std::int16_t last_check_number = 0;  // the header's after the import
};

// Reads the active account's check file and plans the statement's import:
// the entries it becomes (ToEntry, with `default_group` for money out the
// rules leave without a group), less those already in the file. A line's
// account (account2 of a rules file) gives money out the group it names
// among the account's group names (AccountGroups). Raises
// ImportError when the account has no data files, the check file is no
// initialised check file, an entry
// would go to a purchase group the account does not have, or the file has
// no room for the entries.
ImportPlan PlanImport(DataFiles& files, Statement statement, int default_group);

// Whether the plan may be saved: a statement with bad lines is saved only
// when `skip_bad` says so.
bool MayApply(const ImportPlan& plan, bool skip_bad);

// Saves the plan's entries as one save: all of them, the balance and the
// header's last check number (the highest check number of the statement,
// never lower than before), or nothing. The same save records the statement
// for its reconcile (reconcile/ImportRecord.h). Raises ImportError when the
// check file changed since the plan was made.
void ApplyImport(DataFiles& files, const ImportPlan& plan);

}  // namespace tw
