#include "kit/ReportOutput.h"

#include <string>

#include "console/PrinterText.h"
#include "kit/Frame.h"

namespace tw {
namespace {

constexpr int kDestinationRow = 20;
constexpr int kDestinationCol = 29;

// The screen's side: a carriage return is a new line, a form feed clears the
// screen; everything else is written as it is.
void WriteToScreen(TextScreen& screen, std::string_view cp437) {
  while (!cp437.empty()) {
    std::size_t stop = cp437.find_first_of(std::string_view("\x0c\r", 2));
    screen.Write(cp437.substr(0, stop));
    if (stop == std::string_view::npos) return;
    if (cp437[stop] == kCarriageReturn) {
      screen.NewLine();
    } else if (cp437[stop] == kFormFeed) {
      screen.Clear();
    }
    cp437.remove_prefix(stop + 1);
  }
}

}  // namespace

ReportSink SinkOf(const Session& s) {
  return s.report.output == kToPrinter ? ReportSink::kPrinter : ReportSink::kScreen;
}

void ReportWrite(Session& s, ReportSink sink, Place place, std::string_view cp437) {
  if (sink == ReportSink::kScreen) {
    WriteToScreen(s.screen(), cp437);
    return;
  }
  Attempt(s, place, [&] { s.printer.Print(cp437); });
}

void ReportWriteLine(Session& s, ReportSink sink, Place place, std::string_view cp437) {
  if (sink == ReportSink::kScreen) {
    WriteToScreen(s.screen(), cp437);
    s.screen().NewLine();
    return;
  }
  Attempt(s, place, [&] { s.printer.PrintLine(cp437); });
}

void ReportFormFeed(Session& s, ReportSink sink, Place place) {
  ReportWrite(s, sink, place, std::string_view(&kFormFeed, 1));
}

void FlushPrinter(Session& s, Place place) {
  Attempt(s, place, [&] { s.printer.Flush(); });
}

void ShowPrinterDestination(Session& s) {
  std::string text = "Printing to " + s.printer.Where();
  // A long path keeps its end, which names the file.
  const std::size_t room = kScreenCols - kDestinationCol + 1;
  if (text.size() > room) text = "..." + text.substr(text.size() - (room - 3));
  WriteAt(s, kDestinationRow, kDestinationCol, text);
}

PrintJob::~PrintJob() {
  if (!ended_) s_.printer.AbandonReport();
}

void PrintJob::End(Place place) {
  Attempt(s_, place, [&] { s_.printer.EndReport(); });
  ended_ = true;
}

}  // namespace tw
