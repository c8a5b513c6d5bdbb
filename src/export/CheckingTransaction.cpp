// How each checking type moves money: deposits and interest into the
// checking account, checks and withdrawals out of it to their purchase
// group, cash purchases from cash to their group. The checking balance thus
// changes as the register's summary computes it.

#include "export/JournalEntries.h"
#include "records/EntryTypes.h"

namespace tw {

bool CheckingTransaction(int account, const EntryRecord& entry, const LedgerAccounts& accounts,
                         JournalTransaction& transaction) {
  const std::string& checking = accounts.Checking(account);
  std::string group = accounts.Group(account, entry.group_number);
  double amount = entry.amount;
  std::string fallback;
  switch (entry.type) {
    case entry_type::kCheck:
      transaction.code = std::to_string(entry.check_number);
      fallback = "Check " + transaction.code;
      transaction.postings = {{group, amount}, {checking, -amount}};
      break;
    case entry_type::kWithdrawal:
      fallback = "Withdrawal";
      transaction.postings = {{group, amount}, {checking, -amount}};
      break;
    case entry_type::kCashPurchase:
      fallback = "Cash purchase";
      transaction.postings = {{group, amount}, {ledger_account::kCash, -amount}};
      break;
    case entry_type::kDeposit:
      fallback = "Deposit";
      transaction.postings = {{checking, amount}, {ledger_account::kDeposits, -amount}};
      break;
    case entry_type::kInterest:
      fallback = "Interest";
      transaction.postings = {{checking, amount}, {ledger_account::kInterest, -amount}};
      break;
    default:
      return false;
  }
  transaction.description = JournalDescription(entry.remarks, fallback);
  transaction.cleared = entry.verified_flag == 'Y';
  if (entry.tax_flag == 'Y') transaction.tags.push_back("tax-deductible: yes");
  return true;
}

}  // namespace tw
