#pragma once
// What the entry program keeps for the whole run: the date it proposes, and
// whether the pay-bills loop is driving it.

#include "records/Records.h"

namespace tw {

struct EntryState {
  // The date of the last entry saved (0/0/0 until then); the pay-bills loop
  // sets it to the due date of the bill being paid.
  int default_month = 0;
  int default_day = 0;
  int default_year = 0;
  // The active account's number while the pay-bills loop drives the form;
  // 0 otherwise.
  int pay_mode = 0;
  // In pay mode: the bill being paid (its record in the unpaid-bills file)
  // as the loop has moved it on or closed it. The payment's save writes it
  // too, so the payment is never on the disk without the bill's change, nor
  // the change without the payment. Record 0: no bill to write.
  int bill_record = 0;
  EntryRecord bill_after_payment;
};

}  // namespace tw
