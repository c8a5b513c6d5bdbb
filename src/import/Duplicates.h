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

// For each of `incoming`, the index in `existing` of the entry it matched
// (as AlreadyInFile matches), or -1.
std::vector<int> MatchesInFile(const std::vector<FiledEntry>& existing,
                               const std::vector<EntryRecord>& incoming);

// For each of `incoming` that `matched` leaves at -1, the entry of
// `existing` it may be typed in as: the same amount and direction within
// `days` days, of any type and check number (a check typed on the day it
// was written clears days later), taken by no match and by no other line;
// the nearest in days, the earlier day on a tie. -1 for none.
std::vector<int> PossibleDuplicates(const std::vector<FiledEntry>& existing,
                                    const std::vector<EntryRecord>& incoming,
                                    const std::vector<int>& matched, int days);

// The days since a fixed day of a DateKey with a two-digit year, for
// counting the days between two dates.
int DaySerial(int date_key);

}  // namespace tw
