#pragma once
// Statement transactions already in the check file: typed in by hand, or
// brought in by an earlier import of the same statement.

#include <cstdint>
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

// What the matching needs of an entry of the check file: a file of 32,000
// entries is held in a quarter of the memory its records take.
struct FiledEntry {
  char type = ' ';
  int day = 0;  // DateKey
  std::int64_t cents = 0;
  std::int16_t check_number = 0;
};
FiledEntry FiledEntryOf(const EntryRecord& entry);

std::vector<bool> AlreadyInFile(const std::vector<FiledEntry>& existing,
                                const std::vector<EntryRecord>& incoming);

}  // namespace tw
