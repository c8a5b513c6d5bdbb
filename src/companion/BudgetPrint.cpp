// The budget views on the printer through the report output every report
// uses: a heading on every page, a form feed after each, a view starting a
// page of its own, and the whole handed over as one report.

#include "companion/BudgetView.h"
#include "kit/ReportOutput.h"

namespace tw {

namespace place {
inline constexpr Place kBudgetPrint{7312};
}  // namespace place

namespace {

constexpr int kPrinterPageLines = 50;

void Heading(Session& s, const ViewText& view) {
  ReportWriteLine(s, ReportSink::kPrinter, place::kBudgetPrint, view.title);
  ReportWriteLine(s, ReportSink::kPrinter, place::kBudgetPrint, "");
  for (const std::string& line : view.heading)
    ReportWriteLine(s, ReportSink::kPrinter, place::kBudgetPrint, line);
}

}  // namespace

void PrintBudgetViews(Session& s, const std::vector<ViewText>& views) {
  PrintJob job(s);
  for (const ViewText& view : views) {
    Heading(s, view);
    int lines_on_page = 0;
    for (const ViewLine& line : view.lines) {
      if (lines_on_page == kPrinterPageLines) {
        ReportFormFeed(s, ReportSink::kPrinter, place::kBudgetPrint);
        Heading(s, view);
        lines_on_page = 0;
      }
      ReportWriteLine(s, ReportSink::kPrinter, place::kBudgetPrint, PrintedLine(line));
      ++lines_on_page;
    }
    ReportFormFeed(s, ReportSink::kPrinter, place::kBudgetPrint);
  }
  job.End(place::kBudgetPrint);
}

}  // namespace tw
