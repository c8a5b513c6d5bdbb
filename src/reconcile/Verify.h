#pragma once
// The re-check of every kept statement against the check files as they are
// now. A statement holds when each entry it cleared is still there, still
// verified, with the same date, amount and type; its opening balance and
// its cleared entries as they are now still come to its ending balance less
// the difference it was finished with; and it opens where the previous
// statement of its account closed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reconcile/StatementsFile.h"

namespace tw {

struct EntryProblem {
  enum class Kind { kGone, kDeleted, kChanged, kNotVerified };
  Kind kind = Kind::kGone;
  KeptEntry kept;                  // as the statement cleared it
  std::optional<EntryRecord> now;  // the entry as it is now, unless gone
  int record = 0;                  // where it is now, unless gone
};

struct StatementCheck {
  StatementBlock statement;
  std::vector<EntryProblem> problems;
  // The statement's ending balance less its opening balance and its
  // cleared entries as they are now.
  std::int64_t difference_now = 0;
  // Where the previous statement of the account closed, when that is not
  // where this one opens.
  std::optional<std::int64_t> previous_ending;
  bool Holds() const;
};

struct VerifyReport {
  std::vector<StatementCheck> checks;  // every statement, in file order
  int failing = 0;
};

// Reads the statements file and the check file of every account that has
// a statement. Raises ReconcileError when the statements file is damaged.
VerifyReport VerifyStatements(DataFiles& files);

}  // namespace tw
