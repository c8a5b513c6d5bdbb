/*
 * Remembers the latest grouped spending for each payee key, so See must have run over the entries
 * before For can answer from them.
 */
#include "import/LearnedGroups.h"

#include "import/PayeeKey.h"
#include "records/EntryTypes.h"
#include "records/LedgerNames.h"
#include "text/DateKey.h"

namespace tw {

LearnedGroups::LearnedGroups(const std::vector<std::string>& names) : named_(names.size() + 1) {
  // Names start at index 0 but groups at 1, so named_[0] stays false and group 0 is never handed
  // out.
  for (std::size_t i = 0; i < names.size(); ++i)
    named_[i + 1] = !IsDeletedName(names[i]) && !CleanName(names[i]).empty();
}

void LearnedGroups::See(const EntryRecord& entry, int record) {
  if (!IsSpending(entry.type) || entry.group_number <= 0) return;
  PayeeKeyInto(entry.remarks, key_);
  if (key_.empty()) return;
  const int date = DateKey(entry.month, entry.day, entry.year);
  auto found = by_payee_.find(key_);
  if (found == by_payee_.end()) {
    by_payee_.emplace(key_, Seen{date, {entry.group_number, record}});
    return;
  }
  Seen& seen = found->second;
  // On equal dates the higher record wins, so records 5 and 9 leave 9 whichever is seen first.
  if (date < seen.date_key || (date == seen.date_key && record < seen.learned.record)) return;
  seen = {date, {entry.group_number, record}};
}

LearnedGroup LearnedGroups::For(const std::string& remarks) const {
  auto found = by_payee_.find(PayeeKey(remarks));
  if (found == by_payee_.end()) return {};
  const LearnedGroup& learned = found->second.learned;
  const auto group = static_cast<std::size_t>(learned.group);
  if (group >= named_.size() || !named_[group]) return {};
  return learned;
}

}  // namespace tw
