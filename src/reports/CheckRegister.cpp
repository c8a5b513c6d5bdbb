// The check register: the active account's entries of a period with the
// balance after each, then the summary by type for the period and the whole
// file, which also puts the account's stored balance right. As the list of
// deposits it shows only the deposit lines; balance and totals still cover
// every entry.

#include <string>
#include <string_view>

#include "reports/CheckingReports.h"
#include "reports/Report.h"

namespace tw {

namespace {

constexpr int kWholeFile = 10;  // the whole file's totals follow the period's

// The summary row of a type, in the order of its first five rows: 1-5, 0
// for a transfer (never shown), -1 for a letter no program writes, which
// counts nowhere.
int TotalIndex(char type) {
  switch (type) {
    case 'T':
      return 0;
    case 'D':
      return 1;
    case 'I':
      return 2;
    case 'W':
      return 3;
    case 'C':
      return 4;
    case 'P':
      return 5;
    default:
      return -1;
  }
}

// The entry's type column, put into `column` in place: it is made for
// every line.
void SetTypeWord(ShortText& column, const EntryRecord& e) {
  switch (e.type) {
    case 'C':
      AssignNumberText(column, e.check_number);
      return;
    case 'W':
      column = "WTHDRWL";
      return;
    case 'I':
      column = "INTERST";
      return;
    case 'D':
      column = "DEPOSIT";
      return;
    case 'P':
      column = " CASH  ";
      return;
    case 'T':
      column = "TRANSFR";
      return;
    default:
      column = std::string_view(&e.type, 1);
      return;
  }
}

void ApplyToRunningBalance(ReportState& r, const EntryRecord& e) {
  switch (e.type) {
    case 'C':
    case 'W':
      r.running_balance -= e.amount;
      break;
    case 'D':
    case 'I':
    case 'T':
      r.running_balance += e.amount;
      break;
    default:
      break;
  }
}

void AddToTotal(ReportState& r, int index, double amount) {
  if (index >= 0 && FirstPass(r)) r.totals[index] += amount;
}

Listing RegisterRule(Session& s) {
  ReportState& r = s.report;
  const EntryRecord& e = s.files.current_entry;
  if (e.type == 'Z') return Listing::kSkipped;
  ApplyToRunningBalance(r, e);
  const int k = TotalIndex(e.type);
  AddToTotal(r, k < 0 ? k : kWholeFile + k, e.amount);
  if (!InPeriod(r, e) || (r.deposits_only && e.type != 'D')) return Listing::kSkipped;
  SetTypeWord(r.type_column, e);
  AddToTotal(r, k, e.amount);
  const std::int64_t minimum_cents = std::int64_t{s.files.header.minimum_balance} * 100;
  return BelowInCents(r.running_balance, minimum_cents) ? Listing::kListedHighlighted
                                                        : Listing::kListed;
}

}  // namespace

Destination CheckRegister(Session& s, bool deposits_only) {
  s.report.deposits_only = deposits_only;
  return RunReport(s, {.kind = ReportKind::kRegister,
                       .title = "TRANSACTION REPORT FOR " + s.account_name,
                       .rule = RegisterRule});
}

}  // namespace tw
