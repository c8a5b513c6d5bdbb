#pragma once
// The reconcile counts money in whole cents, so that a difference of 0.00 is
// exactly zero however many amounts were added up.

#include <cmath>
#include <cstdint>
#include <string>

#include "records/EntryTypes.h"

namespace tw {

// The statement's balances stay within this, either way: an overdrawn
// statement is real.
inline constexpr std::int64_t kLargestStatementCents = 100000000;  // 1,000,000.00

// Amounts past a trillion (which a damaged file may hold) count as a
// trillion, so that the sums of a whole file of them stay within range.
inline constexpr std::int64_t kLargestCents = 100000000000000;  // 1,000,000,000,000.00

inline std::int64_t CentsOf(double amount) {
  const double cents = amount * 100;
  if (!(cents < static_cast<double>(kLargestCents))) return kLargestCents;
  if (!(cents > -static_cast<double>(kLargestCents))) return -kLargestCents;
  return std::llround(cents);
}
inline double AmountOf(std::int64_t cents) {
  return static_cast<double>(cents) / 100;
}

// How an entry moves the balance the bank shows, as balancing counts it.
inline std::int64_t ClearedCents(const EntryRecord& entry) {
  return CentsOf(ClearedChange(entry));
}

// "1,234.56", "-4.50", "0.00".
std::string MoneyText(std::int64_t cents);

}  // namespace tw
