#pragma once
// The one routine of the sort and pack utilities, over the entry file open
// in slot 2: it drops the deleted ("Z") entries, orders the others (see
// SortOrder.h) and, when that changes the file, builds the new file as
// "SORT.DAT" and puts it in the old file's place in one step, the old file
// copied to a backup first (Backups.h; named a pack's when the file is
// always rewritten, else a sort's). A failure at any point, the backup's
// included, leaves the old file as it was.

#include <string>

#include "Session.h"
#include "utilities/SortOrder.h"

namespace tw {

enum class SortOutcome {
  kTooFew,     // fewer than two entries: nothing done, nothing shown
  kUnchanged,  // "NO SORT NECESSARY"
  kReplaced,   // the old file holds the new order
  kAbandoned,  // a step was skipped: the old file stays as it was
};

// `target` is the old file's name on the data drive ("check1.dat"). The
// new header carries NextRecord, AccountHeader and CurrentEntry's check
// number, as WriteHeader composes it. After it, no file is open and no slot
// remembers a name (unless too few entries stopped it at once).
SortOutcome SortFile(Session& s, SortKind kind, const std::string& target, bool always_rewrite);

}  // namespace tw
