#include "records/LedgerNames.h"

#include "records/DumpFormat.h"

namespace tw {

std::string CleanText(std::string_view cp437) {
  std::string text;
  for (char c : ShownText(cp437)) {
    if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
    text += c == ';' ? ',' : c;
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string CleanName(std::string_view cp437) {
  std::string name = CleanText(cp437);
  for (char& c : name)
    if (c == ':') c = '-';
  return name;
}

bool IsDeletedName(std::string_view cp437) {
  return ShownText(cp437) == "DELETED";
}

std::map<int, std::string> TellApart(const std::map<int, std::string>& names,
                                     const std::set<std::string>& reserved) {
  std::map<int, std::string> result = names;
  std::set<int> numbered;
  for (;;) {
    std::map<std::string, int> users;
    for (const auto& [number, name] : result) ++users[name];
    bool changed = false;
    for (auto& [number, name] : result) {
      if (numbered.count(number)) continue;
      if (users[name] > 1 || reserved.count(name)) {
        name = name.empty() ? std::to_string(number) : name + " " + std::to_string(number);
        numbered.insert(number);
        changed = true;
      }
    }
    // A name with its number can clash only with a name that had none (the
    // number ends it), so each round numbers at least one more.
    if (!changed) return result;
  }
}

}  // namespace tw

namespace tw {

std::map<int, std::string> GroupLedgerNames(const std::vector<std::string>& stored) {
  std::map<int, std::string> named;
  for (std::size_t i = 0; i < stored.size(); ++i)
    if (!IsDeletedName(stored[i]))
      if (std::string name = CleanName(stored[i]); !name.empty())
        named[static_cast<int>(i) + 1] = name;
  // The fees of the investments have an expense account of their own.
  std::string fees(ledger_account::kFees);
  return TellApart(named, {fees.substr(ledger_account::kExpenses.size())});
}

}  // namespace tw
