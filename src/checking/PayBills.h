#pragma once
// Pay bills: the bills of the active account due by a cut-off date, one
// after another, each turned into a payment through the entry form; a paid
// bill recurring monthly or yearly moves on to its next due date, a one-time
// bill is closed. Bill number 9999 packs the unpaid-bills file.

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

// The checking menu's choice 2. Ends in the checking menu: on Esc, when no
// more bills are left, and after the pack.
Destination PayBills(Session& s);

}  // namespace tw
