#pragma once
// The accounts of the journal: one asset account per checking account, one
// expense account per purchase-group name, and an asset and an equity
// account per investment account, whose balances are its invested balance
// and its profit.

#include <array>
#include <map>
#include <string>

#include "export/StoredData.h"
#include "records/LedgerNames.h"

namespace tw {

// The accounts beside those the import reads back (records/LedgerNames.h).
namespace ledger_account {
inline constexpr const char* kCash = "Assets:Cash";  // cash purchases: no checking balance changes
inline constexpr const char* kDeposits = "Income:Deposits";
inline constexpr const char* kRollovers = "Income:Investments:Interest and Dividends";
inline constexpr const char* kCashIncome = "Income:Investments:Cash Income";
}  // namespace ledger_account

class LedgerAccounts {
 public:
  explicit LedgerAccounts(const StoredData& data);

  // "Assets:Checking:1 Joint", "Assets:Checking:2" for an account without a name.
  const std::string& Checking(int account) const { return checking_[account]; }
  // "Expenses:Food"; the same name in two accounts is one account, and two
  // groups of one account with one name are told apart by their numbers.
  std::string Group(int account, int group) const;
  // "Assets:Investments:Bonds" holds the invested balance; "Equity:Investments:Bonds"
  // what was paid in and taken out, so that its balance is the account's
  // profit. An account without a name goes by its number.
  std::string InvestmentAsset(int number) const;
  std::string InvestmentEquity(int number) const;

 private:
  std::string InvestmentName(int number) const;

  std::array<std::string, kAccountCount + 1> checking_;
  std::array<std::map<int, std::string>, kAccountCount + 1> groups_;
  std::map<int, std::string> investments_;
};

}  // namespace tw
