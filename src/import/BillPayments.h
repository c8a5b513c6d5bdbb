#pragma once
// Bills an import pays: a payment on the statement to the payee of an
// unpaid bill of the account, of the bill's amount, near its due date.

#include <vector>

#include "records/Records.h"

namespace tw {

// An open bill of the unpaid-bills file; bill number N is record N + 1.
struct OpenBill {
  int number = 0;
  EntryRecord bill;
};

// How many days either side of a bill's due date a payment pays it.
inline constexpr int kBillDays = 7;

// For each of `payments` (entries the import adds), the number of the
// bill of `bills` it pays, 0 for none: money out of the bill's amount,
// within kBillDays of its due date, to its payee (PayeeKey). Each bill is
// paid once, by the first payment (in the order given) that fits; a payment
// takes the fitting bill nearest its date.
std::vector<int> BillsPaid(const std::vector<OpenBill>& bills,
                           const std::vector<EntryRecord>& payments);

}  // namespace tw
