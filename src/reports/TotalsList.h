#pragma once
// A totals listing: one amount per name of a names file, two names to a
// row, then the grand total, on the screen (paged by 40 name records) or
// the printer. The summary of purchases lists the active account's purchase
// groups; the summary of investments lists the investment accounts.
//
// The caller sets s.report.totals 1-99 (the amount of each name number),
// s.report.grand_total, s.report.title and s.report.output ("P" prints,
// anything else shows the screen); the heading shows the report period.
// Nothing is written to any file, and the totals are left as they were.

#include "Session.h"

namespace tw {

enum class TotalsNames {
  kPurchaseGroups,      // the active account's group file, through OpenAccountFiles
  kInvestmentAccounts,  // INVCAT.DAT, through OpenInvestFiles
};

enum class TotalsListEnd {
  kHome,   // the caller goes to the main menu
  kOther,  // Esc or any other key: the caller's own menu
};

TotalsListEnd ShowTotalsList(Session& s, TotalsNames names);

}  // namespace tw
