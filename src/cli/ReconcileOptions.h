#pragma once
// The options of `tallywix reconcile`.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "records/StatementRecords.h"

namespace tw {

struct ReconcileOptions {
  enum class Task { kReconcile, kList, kVerify };
  Task task = Task::kReconcile;
  std::optional<int> account;  // --account N (1-10); else config.tw's active account
  std::optional<StoredDay> date;
  std::optional<std::int64_t> balance;  // cents
  std::optional<std::int64_t> opening;  // cents: for the account's first statement
  bool auto_mark = false;               // --auto
  bool dry_run = false;
  std::optional<std::string> dir;
};

// Fills `options` from the words after "reconcile". Returns the exit status
// when the run ends here: --help writes the usage to `out`, a mistake goes
// to `err` with the usage.
std::optional<int> ParseReconcileOptions(const std::vector<std::string>& args,
                                         ReconcileOptions& options, std::ostream& out,
                                         std::ostream& err);

}  // namespace tw
