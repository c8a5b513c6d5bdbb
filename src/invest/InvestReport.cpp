// The investment account report: the entries of one account within a
// period, each with the account's invested balance after it, then the
// period's and the account's totals by type and the profit.

#include <string>

#include "invest/InvestReports.h"
#include "invest/InvestSlots.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "reports/Report.h"

namespace tw {

namespace place {
inline constexpr Place kReportAccount{5301};
inline constexpr Place kReportAccountName{5302};
}  // namespace place

namespace {

constexpr int kAllTime = 10;  // the all-time totals follow the period's

void MoveBalance(ReportState& r, const EntryRecord& e) {
  if (e.type == 'P' || e.type == 'R') r.running_balance += e.amount;
  if (e.type == 'S') r.running_balance -= e.amount;
}

// The balance runs over every entry of the account from the first, so a
// listed line's balance includes the entries before the period.
Listing AccountRule(Session& s, int account) {
  ReportState& r = s.report;
  const EntryRecord& e = s.files.current_entry;
  if (e.type == 'Z' || e.group_number != account) return Listing::kSkipped;
  MoveBalance(r, e);
  r.type_column = InvestTypeWord(e.type);
  // A letter outside the investment types (a damaged file) has no total.
  const int k = InvestTotalIndex(e.type);
  const bool counted = k > 0 && FirstPass(r);
  if (counted) r.totals[kAllTime + k] += e.amount;
  if (!InPeriod(r, e)) return Listing::kSkipped;
  if (counted) r.totals[k] += e.amount;
  return BelowInCents(r.running_balance, 0) ? Listing::kListedHighlighted : Listing::kListed;
}

}  // namespace

Destination InvestAccountReport(Session& s) {
  DrawFrame(s);
  WriteAt(s, 6, 26, "[  ] ENTER ACCOUNT NUMBER");
  invest::ShowAccountNames(s);
  if (s.files.header.next_record <= kFirstEntryRecord) return Destination::kInvestMenu;

  const int account = invest::AskAccount(s, FormTable::kInvestAccount, place::kReportAccount,
                                         invest::EscTest::kMark);
  if (account == invest::kNoAccount) return Destination::kInvestMenu;
  std::string name;
  Attempt(s, place::kReportAccountName,
          [&] { name = s.files.ReadName(account + invest::kFirstAccountRecord - 1); });
  return RunReport(s, {.kind = ReportKind::kInvestAccount,
                       .title = name + "     ",
                       .rule = [account](Session& s) { return AccountRule(s, account); }});
}

}  // namespace tw
