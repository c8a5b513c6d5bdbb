#pragma once
// An import in two steps, so that a screen can show what will be added
// before anything is saved:
//
//   ImportPlan plan = PlanImport(files, ReadStatement(path, choices), {group});
//   ...show the review: plan.added, plan.already_there, plan.possible,
//   plan.statement.bad; the user may add possible duplicates, change
//   groups and undo bill pairings, then Refigure(plan)...
//   if (MayApply(plan, skip_bad)) ApplyImport(files, plan);
//
// Both work on the active account's files in `files`; their disk failures
// raise the error codes of the data files (ErrorCode.h).

#include <cstdint>
#include <string>
#include <vector>

#include "import/BillPayments.h"
#include "import/Statement.h"
#include "store/DataFiles.h"

namespace tw {

// What the import is asked to do beyond the statement.
struct PlanChoices {
  int default_group = 0;  // money out that neither a rule nor learning groups
  int match_days = 3;     // how far apart a possible duplicate's days may be
  bool pay_bills = true;  // pair payments with the account's unpaid bills
};

// An entry of the check file that a statement line was matched with.
struct FiledMatch {
  int record = 0;
  EntryRecord entry;
};

struct ImportPlan {
  Statement statement;
  int account = 0;
  int groups = 0;                  // the account's purchase groups: a line may go to 0..groups
  std::vector<EntryRecord> added;  // to be added, in date order
  // For each of `added`: the account of the rules file that named no
  // purchase group, so that the entry went to the default group; "" for
  // none.
  std::vector<std::string> ungrouped;
  // For each of `added`: the record its group was learned from (0 when the
  // group came otherwise), and the number of the bill it pays (0 none; set
  // it to 0 to undo the pairing).
  std::vector<int> learned_from;
  std::vector<int> pays_bill;
  std::vector<OpenBill> bills;  // the bills `pays_bill` names, as read

  std::vector<EntryRecord> already_there;  // in the file already: skipped
  std::vector<FiledMatch> matched;         // for each of `already_there`

  // Lines like an entry of the file (`like`), added only when `add_possible`
  // says so.
  std::vector<EntryRecord> possible;
  std::vector<FiledMatch> like;
  std::vector<bool> add_possible;

  std::int16_t next_record = 0;  // the check file's before the import
  double balance_before = 0;
  double balance_after = 0;            // with the entries to add (Refigure)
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
//
// The review: money out that no rule groups gets the group learned from the
// account's entries with its payee (LearnedGroups), else the default; a
// line like an entry of the file but matched by none is a possible
// duplicate; a new payment of an unpaid bill of the account pays it
// (BillsPaid).
ImportPlan PlanImport(DataFiles& files, Statement statement, const PlanChoices& choices);
ImportPlan PlanImport(DataFiles& files, Statement statement, int default_group);

// The entries the save adds, in date order: `added` and the possible
// duplicates the user added.
std::vector<EntryRecord> EntriesToAdd(const ImportPlan& plan);

// Figures the balance after the import again once the user changed what
// it adds.
void Refigure(ImportPlan& plan);

// The lines of money out left in group 0, among those to add.
std::size_t UnassignedCount(const ImportPlan& plan);

// Whether the plan may be saved: a statement with bad lines is saved only
// when `skip_bad` says so.
bool MayApply(const ImportPlan& plan, bool skip_bad);

// Saves the plan's entries as one save: all of them, the balance, the
// header's last check number (the highest check number of the statement,
// never lower than before) and each bill paid moved on as pay bills moves
// it (BillAfterPayment), or nothing. The same save records the statement
// for its reconcile (reconcile/ImportRecord.h). Raises ImportError when the
// check file or a paid bill changed since the plan was made, or the file has
// no room for the entries.
void ApplyImport(DataFiles& files, const ImportPlan& plan);

}  // namespace tw
