#pragma once
// When an unpaid bill falls due next, once it is paid: a monthly bill (its
// recurring slot, stored in the tax flag, M) on the same day a month on, a
// yearly one (Y) a year on, any other closed (deleted, its year 99). Pay
// bills moves a bill by this rule; whatever looks ahead at bills follows it.

#include "records/Records.h"

namespace tw {

inline constexpr char kMonthlyBill = 'M';
inline constexpr char kYearlyBill = 'Y';

EntryRecord BillAfterPayment(const EntryRecord& bill);

}  // namespace tw
