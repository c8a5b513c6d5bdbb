#pragma once
// Kept entries found again among a check file's entries, one to one: each
// entry of the file answers for one kept entry at most.

#include <functional>
#include <vector>

#include "records/StatementRecords.h"

namespace tw {

// Every field the kept entry names is the entry's.
bool SameEntry(const KeptEntry& kept, const EntryRecord& entry);
// Same date, amount and direction of money, and for a check with its number
// a check of that number: an entry an import matched to one typed in by
// hand, as the import matches them.
bool LooselySame(const KeptEntry& kept, const EntryRecord& entry);

// For each of `kept` not found yet (`found` -1), the first entry of the
// same day and amount that no other kept entry has taken and `fits`; it is
// then taken and `found` holds its index into `entries`.
using EntryFits = std::function<bool(const KeptEntry&, const EntryRecord&)>;
void FindAmongSameDay(const std::vector<KeptEntry>& kept,
                      const std::vector<const EntryRecord*>& entries, std::vector<bool>& taken,
                      std::vector<int>& found, const EntryFits& fits);

// For each of `kept`, the index into `entries` of the entry it is found at,
// or -1. `taken` (one flag per entry) marks the entries already answering
// for another kept entry; those found here are marked too. Kept entries
// whose match is loose are found by LooselySame, after every exact one has
// taken its entry.
std::vector<int> FindKeptEntries(const std::vector<KeptEntry>& kept,
                                 const std::vector<const EntryRecord*>& entries,
                                 std::vector<bool>& taken);

}  // namespace tw
