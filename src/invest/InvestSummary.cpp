// The summary of investments: the invested balance of every investment
// account and their grand total, through the totals listing. No period
// applies: every entry of the file counts.

#include "invest/InvestReports.h"
#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "reports/Report.h"
#include "reports/TotalsList.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kSummaryRead{5311};
}  // namespace place

namespace {

constexpr int kHighestAccount = 99;

// Purchases and rollovers add to the invested balance, sales take from it;
// fees, cash income, deleted entries and letters no program writes leave
// it alone.
double BalanceChange(const EntryRecord& e) {
  if (e.type == 'P' || e.type == 'R') return e.amount;
  if (e.type == 'S') return -e.amount;
  return 0;
}

void AddUpBalances(Session& s) {
  ReportState& r = s.report;
  const int last = s.files.header.next_record - 1;
  for (int record = kFirstEntryRecord; record <= last; ++record) {
    Attempt(s, place::kSummaryRead, [&] { s.files.ReadEntry(record); });
    const EntryRecord& e = s.files.current_entry;
    const double change = BalanceChange(e);
    // An account number no account can have (a damaged file) is invested
    // all the same, but in no account.
    if (e.group_number >= 1 && e.group_number <= kHighestAccount)
      r.totals[e.group_number] += change;
    r.grand_total += change;
  }
}

}  // namespace

Destination InvestSummary(Session& s) {
  ReportState& r = s.report;
  DrawFrame(s);
  WriteAt(s, 12, 24, "[ ] Enter [P] to print on Printer, or");
  WriteAt(s, 13, 28, "leave blank to print on screen.");
  EditForm(s, FormTable::kInvestSummaryDestination);
  if (Escaped(s)) return Destination::kInvestMenu;
  r.output = CapitalOf(s.value(1)) == "P" ? kToPrinter : kToScreen;

  r.grand_total = 0;
  s.screen().Clear();
  WriteAt(s, 12, 36, "SCHEMING");
  ClearTotals(r);
  AddUpBalances(s);
  r.title = "          SUMMARY OF INVESTMENTS";
  return ShowTotalsList(s, TotalsNames::kInvestmentAccounts) == TotalsListEnd::kHome
             ? Destination::kMainMenu
             : Destination::kInvestMenu;
}

}  // namespace tw
