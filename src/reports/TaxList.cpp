// The tax deduction list: the period's checks, cash purchases and
// withdrawals marked tax-deductible. No balance, no total.

#include <string>

#include "reports/CheckingReports.h"
#include "reports/Report.h"

namespace tw {

namespace {

Listing TaxRule(Session& s) {
  ReportState& r = s.report;
  const EntryRecord& e = s.files.current_entry;
  if (!InPeriod(r, e) || !IsSpending(e.type) || e.tax_flag != 'Y') return Listing::kSkipped;
  r.type_column = SpendingColumn(e, true);
  return Listing::kListed;
}

}  // namespace

std::string SpendingColumn(const EntryRecord& entry, bool zero_blank) {
  if (entry.type == 'P') return " CASH";
  if (entry.type == 'W') return " WDL ";
  return zero_blank && entry.check_number == 0 ? " " : NumberText(entry.check_number);
}

Destination TaxDeductionList(Session& s) {
  return RunReport(s, {.kind = ReportKind::kTaxList,
                       .title = "  TAX DEDUCTIBLE PURCHASES REPORT",
                       .rule = TaxRule});
}

}  // namespace tw
