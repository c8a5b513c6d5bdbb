// How each investment type moves money. Purchases and sales move it between
// the account's invested balance and its equity account (what was paid in
// and taken out); rollover interest and dividends grow the invested balance
// from income; fees and cash income pass through the equity account only.
// So the asset account's balance is P + R - S, the invested balance, and
// the equity account's is S + I - P - F, the account's profit.

#include "export/JournalEntries.h"

namespace tw {

bool InvestmentTransaction(const EntryRecord& entry, const LedgerAccounts& accounts,
                           JournalTransaction& transaction) {
  std::string invested = accounts.InvestmentAsset(entry.group_number);
  std::string equity = accounts.InvestmentEquity(entry.group_number);
  double amount = entry.amount;
  std::string fallback;
  switch (entry.type) {
    case 'P':
      fallback = "Purchase or deposit";
      transaction.postings = {{invested, amount}, {equity, -amount}};
      break;
    case 'R':
      fallback = "Rollover interest or dividend";
      transaction.postings = {{invested, amount}, {ledger_account::kRollovers, -amount}};
      break;
    case 'S':
      fallback = "Sale or withdrawal";
      transaction.postings = {{equity, amount}, {invested, -amount}};
      break;
    case 'F':
      fallback = "Broker fee";
      transaction.postings = {{ledger_account::kFees, amount}, {equity, -amount}};
      break;
    case 'I':
      fallback = "Cash income";
      transaction.postings = {{equity, amount}, {ledger_account::kCashIncome, -amount}};
      break;
    default:
      return false;
  }
  transaction.description = JournalDescription(entry.remarks, fallback);
  return true;
}

}  // namespace tw
