#pragma once
// Packing the unpaid-bills file: utilities choice 3, and bill number 9999
// of pay bills.

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

// Rewrites "unpaid.dat" without its paid and deleted bills ("Z"), the others
// ordered by due date, equal dates keeping their order; the file is
// rewritten even when nothing changes. Clears the due-bills notice, so the
// next checking menu scans the bills again. Returns the utilities menu when
// `s.started_from_utilities`, else the checking menu: pay bills clears that
// flag before it calls this, and goes where this returns.
Destination PackUnpaidBills(Session& s);

}  // namespace tw
