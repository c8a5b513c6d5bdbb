#pragma once
// Purchase groups learned from the account's own entries: money out to a
// payee goes where the user last put money out to that payee.

#include <string>
#include <unordered_map>
#include <vector>

#include "records/Records.h"

namespace tw {

struct LearnedGroup {
  int group = 0;
  int record = 0;  // the entry it was learned from
};

class LearnedGroups {
 public:
  // `names` are the names file's names (names[i] is group i + 1).
  explicit LearnedGroups(const std::vector<std::string>& names);

  // Counts entry `record` of the check file; entries are seen in any order.
  // Only spending in a group counts: a deleted entry or group 0 teaches
  // nothing.
  void See(const EntryRecord& entry, int record);

  // The group of the most recent entry (by date, then by record) with the
  // payee of `remarks` (PayeeKey), when that group still has a name; group 0
  // for none.
  LearnedGroup For(const std::string& remarks) const;

 private:
  struct Seen {
    int date_key = 0;
    LearnedGroup learned;
  };
  std::vector<bool> named_;  // named_[g]: group g has a name
  std::unordered_map<std::string, Seen> by_payee_;
  std::string key_;  // the payee key of the entry seen, its storage reused
};

}  // namespace tw
