#include "export/LedgerAccounts.h"

#include <string_view>

#include "records/LedgerNames.h"

namespace tw {
namespace {

constexpr std::string_view kChecking = "Assets:Checking:";
constexpr std::string_view kInvestmentAssets = "Assets:Investments:";
constexpr std::string_view kInvestmentEquity = "Equity:Investments:";

// The name of a names-file record, "" for an empty or deleted one.
std::string NameOf(const std::string& stored) {
  return IsDeletedName(stored) ? std::string() : CleanName(stored);
}

// Every investment account that has a name record or an entry.
std::map<int, std::string> InvestmentNames(const StoredData& data) {
  std::map<int, std::string> names;
  for (std::size_t i = 0; i < data.invest_names.names.size(); ++i)
    names[static_cast<int>(i) + 1] = NameOf(data.invest_names.names[i]);
  for (const StoredEntry& stored : data.invest.entries)
    names.try_emplace(stored.entry.group_number);
  for (auto& [number, name] : names)
    if (name.empty()) name = std::to_string(number);
  return TellApart(names);
}

}  // namespace

LedgerAccounts::LedgerAccounts(const StoredData& data) {
  for (int k = 1; k <= kAccountCount; ++k) {
    std::string name = CleanName(data.account_names[k]);
    checking_[k] = std::string(kChecking) + std::to_string(k) + (name.empty() ? "" : " " + name);
    groups_[k] = GroupLedgerNames(data.groups[k].names);
  }
  investments_ = InvestmentNames(data);
}

std::string LedgerAccounts::Group(int account, int group) const {
  auto found = groups_[account].find(group);
  if (found == groups_[account].end()) return ledger_account::kUnassigned;
  return std::string(ledger_account::kExpenses) + found->second;
}

std::string LedgerAccounts::InvestmentAsset(int number) const {
  return std::string(kInvestmentAssets) + InvestmentName(number);
}

std::string LedgerAccounts::InvestmentEquity(int number) const {
  return std::string(kInvestmentEquity) + InvestmentName(number);
}

std::string LedgerAccounts::InvestmentName(int number) const {
  auto found = investments_.find(number);
  return found == investments_.end() ? std::to_string(number) : found->second;
}

}  // namespace tw
