#pragma once
// The order the sort utilities are defined by, computed the slow way: the
// key table of positions 2 to n sorted by bubbling the smallest key down,
// exchanging neighbours only when the later key is smaller, and ending
// after a pass without exchanges. The tests check the program's order
// against it; the benchmark times it.

#include <cstdint>
#include <utility>
#include <vector>

#include "records/Records.h"
#include "text/DateKey.h"

namespace tw::test {

// The key of the key table, as the check file (`check_file`) or the other
// files compute it.
inline double ReferenceKey(const EntryRecord& e, bool check_file) {
  double key = DateKey(e.month, e.day, e.year);
  if (!check_file) return key;
  if (e.type == 'C') key += e.check_number / 10000.0;
  if (e.type == 'W') key += 0.00008;
  if (e.type == 'D') key += 0.00003;
  if (e.type == 'I') key += 0.00006;
  return key;
}

// Sorts keys[2..n] carrying records[2..n] along (index 0 and 1 unused);
// returns whether anything was exchanged.
inline bool ReferenceBubbleSort(std::vector<double>& keys, std::vector<int>& records) {
  const int n = static_cast<int>(keys.size()) - 1;
  bool changed = false;
  for (int i = 2;; ++i) {
    bool swapped = false;
    for (int j = n; j >= i + 1; --j) {
      if (keys[j] < keys[j - 1]) {
        std::swap(keys[j], keys[j - 1]);
        std::swap(records[j], records[j - 1]);
        swapped = changed = true;
      }
    }
    if (i >= n - 1 || !swapped) break;
  }
  return changed;
}

}  // namespace tw::test
