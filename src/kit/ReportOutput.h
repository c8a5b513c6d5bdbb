#pragma once
// A report's text on its way to the screen or to the printer. Both take the
// control characters the reports use: code 0 shows and prints nothing (on
// the screen it takes its cell, blank), a carriage return ends the line and
// a form feed clears the screen or ejects the sheet. Every printer step runs
// through the error handler at the caller's place.

#include <string_view>

#include "Session.h"
#include "kit/ErrorHandler.h"

namespace tw {

enum class ReportSink { kScreen, kPrinter };

// The printer when the report state's output choice is "P".
ReportSink SinkOf(const Session& s);

// Text at the screen cursor, or continuing the printed line.
void ReportWrite(Session& s, ReportSink sink, Place place, std::string_view cp437);
// Text, then a line break.
void ReportWriteLine(Session& s, ReportSink sink, Place place, std::string_view cp437);
void ReportFormFeed(Session& s, ReportSink sink, Place place);

// Sends what the printer holds back, before a report waits for a key.
void FlushPrinter(Session& s, Place place);

// Shows on the screen where the printed report goes (the printer's file or
// queue), below the period form.
void ShowPrinterDestination(Session& s);

// One report on the printer. Ending it sends it; a report left any other way
// (an error's transfer, the keys running out) drops what is unsent, so an
// lp job is never sent half done.
class PrintJob {
 public:
  explicit PrintJob(Session& s) : s_(s) {}
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  void End(Place place);

 private:
  Session& s_;
  bool ended_ = false;
};

}  // namespace tw
