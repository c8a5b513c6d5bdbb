// The walk every listing report makes over its entry file, and the way out
// at its end.

#include <optional>

#include "kit/ErrorHandler.h"
#include "kit/ReportOutput.h"
#include "reports/Report.h"
#include "reports/ReportPages.h"

namespace tw {

namespace place {
inline constexpr Place kReportRead{4221};
inline constexpr Place kReportEnd{4222};
}  // namespace place

namespace {

using namespace report;

constexpr std::string_view kHeadingTemplate =
    "!##_/##_/##           \\                                           \\      ##_/##_/##!";

// The report's texts, and a fresh start whatever an earlier report that an
// error or a transfer cut short left behind.
void SetUpReport(Session& s, const ReportRequest& request) {
  ReportState& r = s.report;
  r.kind = request.kind;
  r.title = request.title;
  r.heading = ParsedTemplate(kHeadingTemplate);
  r.line = ParsedTemplate(TextsOf(request.kind).line_template);
  r.exit = ReportExit::kUndecided;
  r.first_line_seen = false;
  r.lines_on_page = 0;
}

// Records from the one after r.record to the last; a page prompt may move
// r.record back (paging back) or to the last record (Esc).
void WalkEntries(Session& s, const ReportRequest& request) {
  ReportState& r = s.report;
  for (++r.record; r.record <= r.last_record; ++r.record) {
    Attempt(s, place::kReportRead, [&] { s.files.ReadEntry(r.record); });
    Listing listing = request.rule(s);
    if (listing != Listing::kSkipped && !SummariesOnly(r)) {
      PrintReportLine(s, listing == Listing::kListedHighlighted);
    } else if (r.record >= r.last_record) {
      EndPage(s);
    }
    r.previous_balance = r.running_balance;
  }
}

}  // namespace

Destination RunReport(Session& s, const ReportRequest& request) {
  ReportState& r = s.report;
  SetUpReport(s, request);
  AskReportPeriod(s);
  std::optional<PrintJob> job;
  if (r.output == kToPrinter) {
    job.emplace(s);
    ShowPrinterDestination(s);
  }
  if (HasSummary(r.kind)) {
    ClearTotals(r);
    r.summed_through = 1;
  }
  r.last_record = s.files.header.next_record - 1;
  r.record = 1;
  if (!SummariesOnly(r)) {
    if (s.files.header.next_record <= 2) return EmptyFileExit(r.kind);
    StartPage(s);
  }
  // The end prompt decides the way out; should the report have ended
  // without it (its last line began a new printed page), it is shown now,
  // and paging back from it walks on.
  for (;;) {
    WalkEntries(s, request);
    r.lines_on_page = 0;
    r.first_line_seen = false;
    if (r.exit == ReportExit::kUndecided) PagePrompt(s);
    if (r.exit != ReportExit::kUndecided) break;
  }
  if (job) job->End(place::kReportEnd);
  return r.exit == ReportExit::kMainMenu ? Destination::kMainMenu : SubmenuOf(r.kind);
}

}  // namespace tw
