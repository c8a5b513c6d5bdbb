#pragma once
// The order of the sort and pack utilities: entries by their keys, ascending,
// entries with equal keys keeping their order in the file. That is the order
// an exchange sort of neighbours gives (it never exchanges equal keys), got
// here by a stable radix sort in a few passes over the table.

#include <vector>

#include "records/Records.h"

namespace tw {

enum class SortKind {
  kDates,      // the investment and unpaid-bills files: the key is the date
  kCheckDays,  // the check file: the date, then the type and check number
};

// The date's DateKey; in a check file plus, within the day, 0.00003 for a
// deposit, 0.00006 for interest, 0.00008 for a withdrawal and the check
// number / 10000 for a check, so a day runs cash purchases and other types,
// deposits, interest, withdrawals, then checks by number. A check number of
// 10,000 or more, or below zero, moves the check as far as the key says.
double SortKey(const EntryOrderFields& entry, SortKind kind);

struct KeyedRecord {
  double key;
  int record;
};

// Sorts the table by key, equal keys keeping their order; false (and the
// table untouched) when it was in order already. Raises std::bad_alloc when
// there is no room for the sort.
bool SortByKey(std::vector<KeyedRecord>& table);

}  // namespace tw
