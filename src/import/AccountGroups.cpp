/*
 * Turns account names into purchase group numbers and recognises interest accounts. The
 * constructor fills two maps with lower-case keys, one from the export's names for the groups and
 * one from the stored names. GroupOf tries the export's names first, then a name with a number,
 * then a bare name, which counts only when a single group bears it.
 */
#include "import/AccountGroups.h"

#include <algorithm>
#include <cctype>

#include "import/PlainText.h"
#include "records/LedgerNames.h"

namespace tw {
namespace {

std::string Lower(std::string_view text) {
  return LowerAscii(text);
}

std::string_view Trimmed(std::string_view text) {
  return TrimmedOf(text, " \t");
}

}  // namespace

bool IsInterestAccount(std::string_view account) {
  std::string lower = Lower(Trimmed(account));
  std::string interest = Lower(ledger_account::kInterest);
  // The colon keeps out names that merely begin alike, such as Income:Interesting.
  return lower == interest || lower.rfind(interest + ":", 0) == 0;
}

AccountGroups::AccountGroups(const std::vector<std::string>& stored) {
  for (const auto& [group, name] : GroupLedgerNames(stored)) by_ledger_name_[Lower(name)] = group;
  for (std::size_t i = 0; i < stored.size(); ++i)
    if (!IsDeletedName(stored[i]))
      if (std::string name = CleanName(stored[i]); !name.empty())
        by_name_[Lower(name)].push_back(static_cast<int>(i) + 1);
}

std::optional<int> AccountGroups::GroupOf(std::string_view account) const {
  account = Trimmed(account);
  if (Lower(account) == Lower(ledger_account::kUnassigned)) return 0;
  std::size_t colon = account.rfind(':');
  std::string last =
      Lower(Trimmed(colon == std::string_view::npos ? account : account.substr(colon + 1)));
  if (auto found = by_ledger_name_.find(last); found != by_ledger_name_.end()) return found->second;
  // "Food 2": group 2, named Food, as the export tells clashing names apart.
  std::size_t blank = last.rfind(' ');
  // At most two digits may follow the blank, so the number fits an int: in "food 12" the blank is
  // at 4, and 7 - 4 is 3.
  if (blank != std::string::npos && blank + 1 < last.size() && last.size() - blank <= 3 &&
      std::all_of(last.begin() + static_cast<std::ptrdiff_t>(blank) + 1, last.end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    int number = std::stoi(last.substr(blank + 1));
    auto named = by_name_.find(last.substr(0, blank));
    // The number must be that of a group with this name; otherwise the whole text is still tried
    // as a name below.
    if (named != by_name_.end() &&
        std::find(named->second.begin(), named->second.end(), number) != named->second.end())
      return number;
  }
  if (auto named = by_name_.find(last); named != by_name_.end() && named->second.size() == 1)
    return named->second.front();
  return std::nullopt;
}

}  // namespace tw
