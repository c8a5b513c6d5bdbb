/*
 * Pairs payments with open bills in one greedy pass. The bills are first reduced to keys of cents,
 * day serial and payee, in the order of bills, so one index serves keys, paid and bills alike.
 * Each payment picks among the bills not yet taken and marks its choice in paid, which is never
 * reconsidered for a later payment.
 */
#include "import/BillPayments.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "import/Duplicates.h"
#include "import/PayeeKey.h"
#include "records/EntryTypes.h"
#include "text/DateKey.h"

namespace tw {
namespace {

struct BillKey {
  std::int64_t cents;
  int serial;
  std::string payee;
};

int SerialOf(const EntryRecord& entry) {
  return DaySerial(DateKey(entry.month, entry.day, entry.year));
}

}  // namespace

std::vector<int> BillsPaid(const std::vector<OpenBill>& bills,
                           const std::vector<EntryRecord>& payments) {
  std::vector<BillKey> keys;
  keys.reserve(bills.size());
  for (const OpenBill& open : bills)
    keys.push_back(
        {std::llround(open.bill.amount * 100), SerialOf(open.bill), PayeeKey(open.bill.remarks)});
  std::vector<bool> paid(bills.size(), false);
  std::vector<int> pays(payments.size(), 0);
  for (std::size_t p = 0; p < payments.size(); ++p) {
    const EntryRecord& payment = payments[p];
    if (FlowOf(payment.type) != MoneyFlow::kOut) continue;
    const std::int64_t cents = std::llround(payment.amount * 100);
    const int serial = SerialOf(payment);
    std::string payee;
    int best = -1;
    for (std::size_t b = 0; b < bills.size(); ++b) {
      const BillKey& key = keys[b];
      const int apart = std::abs(key.serial - serial);
      if (paid[b] || key.cents != cents || apart > kBillDays) continue;
      if (payee.empty()) payee = PayeeKey(payment.remarks);
      // An empty key matches nothing; otherwise a bill and a payment that both lack a payee would
      // pair.
      if (key.payee.empty() || key.payee != payee) continue;
      // The strict comparison leaves a tie to the bill listed first, as when one is due 3 days
      // before the payment and another 3 days after.
      if (best < 0 || apart < std::abs(keys[static_cast<std::size_t>(best)].serial - serial))
        best = static_cast<int>(b);
    }
    if (best < 0) continue;
    paid[static_cast<std::size_t>(best)] = true;
    pays[p] = bills[static_cast<std::size_t>(best)].number;
  }
  return pays;
}

}  // namespace tw
