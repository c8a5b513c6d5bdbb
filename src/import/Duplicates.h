#pragma once
// Statement transactions already in the check file: typed in by hand, or
// brought in by an earlier import of the same statement.

#include <vector>

#include "records/Records.h"

namespace tw {

// For each of `incoming` (entries made from a statement), whether it is
// already among `existing` (the check file's entries): same date, amount and
// direction, and for a check the same number. Matching is one to one: two
// equal coffees on one day need two entries to be skipped. Deleted entries,
// cash purchases and bills are not counted. A check without its number on
// the statement (a withdrawal here) may match a check typed in; checks are
// matched first, so such a withdrawal never takes an entry a numbered check
// needs.
std::vector<bool> AlreadyInFile(const std::vector<EntryRecord>& existing,
                                const std::vector<EntryRecord>& incoming);

}  // namespace tw
