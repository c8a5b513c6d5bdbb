#pragma once
// The accounts of hledger's rules files (`account2`) as purchase groups and
// interest: a rules file a user keeps for hledger sorts the entries into
// groups unchanged, and the export's journal reads back in the same groups.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Whether money in to `account` is interest: Income:Interest and the
// accounts below it, any case.
bool IsInterestAccount(std::string_view account);

class AccountGroups {
 public:
  // `stored` are the names file's names (stored[i] is group i + 1).
  explicit AccountGroups(const std::vector<std::string>& stored);

  // The group an account names by its last part, compared in any case with
  // the names the export gives the groups ("Expenses:Food", "expenses:food"
  // and "Food" are group "Food"; "Expenses:Food 2" is group 2 when group 2
  // is named Food); Expenses:Unassigned is group 0. Nullopt when it names
  // none.
  std::optional<int> GroupOf(std::string_view account) const;

 private:
  std::map<std::string, int> by_ledger_name_;        // lower case
  std::map<std::string, std::vector<int>> by_name_;  // lower case, clashes and all
};

}  // namespace tw
