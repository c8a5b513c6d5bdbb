#include "reconcile/EntryMatch.h"

#include <map>
#include <utility>

#include "reconcile/Money.h"
#include "text/DateKey.h"

namespace tw {
namespace {

bool SameDay(const KeptEntry& kept, const EntryRecord& entry) {
  return kept.date == StoredDay{entry.month, entry.day, entry.year};
}

// Entries by their day and amount: every kind of match needs both equal.
class EntryIndex {
 public:
  explicit EntryIndex(const std::vector<const EntryRecord*>& entries) {
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
      index_[KeyOf(entries[i]->month, entries[i]->day, entries[i]->year, entries[i]->amount)]
          .push_back(i);
  }
  const std::vector<int>& Of(const KeptEntry& kept) const {
    static const std::vector<int> kNone;
    auto found = index_.find(KeyOf(kept.date.month, kept.date.day, kept.date.year, kept.amount));
    return found == index_.end() ? kNone : found->second;
  }

 private:
  using Key = std::pair<int, std::int64_t>;
  static Key KeyOf(int month, int day, int year, double amount) {
    return {DateKey(month, day, year), CentsOf(amount)};
  }
  std::map<Key, std::vector<int>> index_;
};

}  // namespace

bool SameEntry(const KeptEntry& kept, const EntryRecord& entry) {
  return SameDay(kept, entry) && kept.type == entry.type &&
         kept.check_number == entry.check_number && CentsOf(kept.amount) == CentsOf(entry.amount) &&
         kept.payee == entry.remarks;
}

bool LooselySame(const KeptEntry& kept, const EntryRecord& entry) {
  if (!SameDay(kept, entry) || CentsOf(kept.amount) != CentsOf(entry.amount)) return false;
  if (kept.type == entry_type::kCheck && kept.check_number != 0)
    return entry.type == entry_type::kCheck && entry.check_number == kept.check_number;
  return FlowOf(kept.type) == FlowOf(entry.type) && FlowOf(kept.type) != MoneyFlow::kNone;
}

void FindAmongSameDay(const std::vector<KeptEntry>& kept,
                      const std::vector<const EntryRecord*>& entries, std::vector<bool>& taken,
                      std::vector<int>& found, const EntryFits& fits) {
  const EntryIndex index(entries);
  for (std::size_t k = 0; k < kept.size(); ++k) {
    if (found[k] >= 0) continue;
    for (int i : index.Of(kept[k])) {
      if (taken[i] || !fits(kept[k], *entries[i])) continue;
      taken[i] = true;
      found[k] = i;
      break;
    }
  }
}

std::vector<int> FindKeptEntries(const std::vector<KeptEntry>& kept,
                                 const std::vector<const EntryRecord*>& entries,
                                 std::vector<bool>& taken) {
  std::vector<int> found(kept.size(), -1);
  FindAmongSameDay(kept, entries, taken, found, [](const KeptEntry& k, const EntryRecord& e) {
    return k.match == entry_match::kExact && SameEntry(k, e);
  });
  FindAmongSameDay(kept, entries, taken, found, [](const KeptEntry& k, const EntryRecord& e) {
    return k.match == entry_match::kLoose && LooselySame(k, e);
  });
  return found;
}

}  // namespace tw
