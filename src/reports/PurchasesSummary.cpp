// The summary of purchases: what the period's checks, cash purchases and
// withdrawals spent in each purchase group, through the totals listing.

#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "reports/CheckingReports.h"
#include "reports/Report.h"
#include "reports/TotalsList.h"

namespace tw {

namespace place {
inline constexpr Place kPurchaseRead{4501};
}  // namespace place

namespace {

constexpr int kHighestGroup = 99;

void AddUpPurchases(Session& s) {
  ReportState& r = s.report;
  const int last = s.files.header.next_record - 1;
  for (int record = 2; record <= last; ++record) {
    Attempt(s, place::kPurchaseRead, [&] { s.files.ReadEntry(record); });
    const EntryRecord& e = s.files.current_entry;
    if (!IsSpending(e.type) || !InPeriod(r, e)) continue;
    // A group number no group can have (a damaged file) is spent all the
    // same, but in no group.
    if (e.group_number >= 0 && e.group_number <= kHighestGroup)
      r.totals[e.group_number] += e.amount;
    r.grand_total += e.amount;
  }
}

}  // namespace

Destination PurchasesSummary(Session& s) {
  ReportState& r = s.report;
  AskReportPeriod(s);
  ClearTotals(r);
  r.grand_total = 0;
  s.screen().Clear();
  WriteAt(s, 12, 36, "SCHEMING");
  AddUpPurchases(s);
  r.title = "SUMMARY OF PURCHASES FOR " + s.account_name;
  return ShowTotalsList(s, TotalsNames::kPurchaseGroups) == TotalsListEnd::kHome
             ? Destination::kMainMenu
             : Destination::kReportsMenu;
}

}  // namespace tw
