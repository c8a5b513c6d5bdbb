// A bills-ahead or forecast report on the printer, through the report
// output every report uses.

#include <algorithm>

#include "companion/ForecastScreens.h"
#include "kit/ReportOutput.h"

namespace tw {

namespace place {
// One for the lines and form feeds, one for ending the job.
inline constexpr Place kPrintLine{7321};
inline constexpr Place kPrintEnd{7322};
}  // namespace place

namespace {

// Counts body lines only; the heading, the rule and the column titles come on top of these on each
// page.
constexpr std::size_t kPrinterPageRows = 50;

// Prints the lines from `first` up to but not including `last`.
void PrintRange(Session& s, const std::vector<ReportLine>& lines, std::size_t first,
                std::size_t last) {
  for (std::size_t i = first; i < last; ++i)
    ReportWriteLine(s, ReportSink::kPrinter, place::kPrintLine, lines[i].text);
}

}  // namespace

std::string PrintReport(Session& s, const ForecastReport& report) {
  PrintJob job(s);
  std::vector<ReportLine> body = report.rows;
  body.insert(body.end(), report.left_out.begin(), report.left_out.end());
  // The test for 0 gives an empty report one page with its heading. A body of 120 lines starts
  // pages at 0, 50 and 100, the last with 20 lines.
  for (std::size_t first = 0; first == 0 || first < body.size(); first += kPrinterPageRows) {
    PrintRange(s, report.heading, 0, report.heading.size());
    ReportWriteLine(s, ReportSink::kPrinter, place::kPrintLine, std::string(78, '-'));
    ReportWriteLine(s, ReportSink::kPrinter, place::kPrintLine, report.columns.text);
    PrintRange(s, body, first, std::min(body.size(), first + kPrinterPageRows));
    ReportFormFeed(s, ReportSink::kPrinter, place::kPrintLine);
  }
  // Ends the job after the last form feed, once all pages have been sent.
  job.End(place::kPrintEnd);
  return "Printed to " + s.printer.Where();
}

}  // namespace tw
