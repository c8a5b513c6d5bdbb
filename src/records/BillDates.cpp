/*
 * Moves a copy of the bill on; the caller's record stays as it was.
 */
#include "records/BillDates.h"

namespace tw {

EntryRecord BillAfterPayment(const EntryRecord& bill) {
  EntryRecord after = bill;
  if (bill.tax_flag == kMonthlyBill) {
    ++after.month;
    // December: 12 has become 13, so January of the next year.
    if (after.month > 12) {
      after.month = 1;
      ++after.year;
    }
  } else if (bill.tax_flag == kYearlyBill) {
    ++after.year;
  } else {
    after.type = kDeletedType;
    after.year = 99;
  }
  return after;
}

}  // namespace tw
