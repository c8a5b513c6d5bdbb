#pragma once
// What the entry types of a checking file mean, in one place for every room:
// which bring money into the account, which take it out, which spend in a
// purchase group, and how each moves the stored balance and the balance of
// verified entries. The letters are those the entry form stores.

#include "records/Records.h"

namespace tw {

namespace entry_type {
inline constexpr char kCheck = 'C', kWithdrawal = 'W', kCashPurchase = 'P', kDeposit = 'D',
                      kInterest = 'I', kTransfer = 'T', kUnpaidBill = 'U', kDeleted = kDeletedType;
}  // namespace entry_type

// Money into the checking account, out of it, or neither (a cash purchase
// is paid from cash, a bill is not paid yet, a deleted entry counts nowhere).
enum class MoneyFlow { kNone, kIn, kOut };

inline MoneyFlow FlowOf(char type) {
  switch (type) {
    case entry_type::kDeposit:
    case entry_type::kInterest:
      return MoneyFlow::kIn;
    case entry_type::kCheck:
    case entry_type::kWithdrawal:
      return MoneyFlow::kOut;
    default:
      return MoneyFlow::kNone;
  }
}

// The entries that spend in a purchase group: checks, cash purchases and
// withdrawals.
inline bool IsSpending(char type) {
  return type == entry_type::kCheck || type == entry_type::kCashPurchase ||
         type == entry_type::kWithdrawal;
}

// How an entry moves the account's stored balance when it is saved.
inline double BalanceChange(const EntryRecord& entry) {
  switch (FlowOf(entry.type)) {
    case MoneyFlow::kIn:
      return entry.amount;
    case MoneyFlow::kOut:
      return -entry.amount;
    case MoneyFlow::kNone:
      break;
  }
  return 0;
}

// How an entry counts toward the balance the bank shows once it has
// cleared, as checkbook balancing counts it: deposits, interest and
// transfers in; cash purchases and deleted entries not at all; anything
// else (checks, withdrawals, a letter no program writes) out.
inline double ClearedChange(const EntryRecord& entry) {
  switch (entry.type) {
    case entry_type::kCashPurchase:
    case entry_type::kDeleted:
      return 0;
    case entry_type::kDeposit:
    case entry_type::kInterest:
    case entry_type::kTransfer:
      return entry.amount;
    default:
      return -entry.amount;
  }
}

}  // namespace tw
