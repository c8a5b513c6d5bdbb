// The unpaid-bills report: the bills of every account due in the period,
// from the one unpaid-bills file. The account's check file is put back in
// its slot afterwards, whichever way the report was left.

#include "kit/ErrorHandler.h"
#include "reports/CheckingReports.h"
#include "reports/Report.h"

namespace tw {

namespace place {
inline constexpr Place kUnpaidFile{4401};
inline constexpr Place kAccountFilesBack{4402};
}  // namespace place

namespace {

Listing UnpaidRule(Session& s) {
  const EntryRecord& e = s.files.current_entry;
  return e.type != 'Z' && InPeriod(s.report, e) ? Listing::kListed : Listing::kSkipped;
}

}  // namespace

Destination UnpaidBillsReport(Session& s) {
  Attempt(s, place::kUnpaidFile, [&] { s.files.OpenUnpaidFile(); });
  Destination next = RunReport(s, {.kind = ReportKind::kUnpaidBills,
                                   .title = "UNPAID BILLS FOR ALL ACCOUNTS",
                                   .rule = UnpaidRule});
  Attempt(s, place::kAccountFilesBack, [&] { s.files.OpenAccountFiles(); });
  return next;
}

}  // namespace tw
