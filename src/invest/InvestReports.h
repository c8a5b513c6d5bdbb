#pragma once
// The two reports of the investment menu, both on the report machinery of
// reports/: the account report (every entry of one account in a period with
// its invested balance, then the summary and the profit) and the summary of
// investments (the invested balance of every account, through the totals
// listing). Neither changes an entry.

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

// Choice 5: one account's entries of a period, then its summary; the
// account's all-time profit is stored in the header of INVEST.DAT.
Destination InvestAccountReport(Session& s);
// Choice 4: every account's invested balance and their grand total.
Destination InvestSummary(Session& s);

}  // namespace tw
