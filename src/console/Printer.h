#pragma once
// The printer: text, line breaks and form feeds of one report at a time.
// Where the output goes comes from TALLYWIX_PRINTER: "file:PATH" appends to
// a file (default printer.txt in the current drive's directory); "lp" or
// "lp:QUEUE" sends each report to lp as one job at its end. A destination
// that cannot be opened or an lp that fails raises 25; a full disk 27.
//
// The output is UTF-8 text (each code-page-437 character as its glyph) with
// LF line ends and "\f" for a form feed. In the text, code 0 (the page
// eject of a report's first heading) prints nothing, code 12 is a form feed
// and code 13 ends the printed line, as a line break does; a line passing
// 80 characters wraps when its 81st comes, as on paper.
//
// The text is held back and sent a page at a time: what is taken after a
// form feed first sends everything before it, and Flush sends the rest and
// whatever the destination gathered. A failing send leaves nothing of
// itself behind and raises; the same call again (the retry after "out of
// paper") sends it once.

#include <memory>
#include <string>
#include <string_view>

#include "console/PrinterText.h"

namespace tw {

class Printer {
 public:
  virtual ~Printer() = default;

  // Text that continues the printed line.
  void Print(std::string_view cp437);
  // Text, then a line break.
  void PrintLine(std::string_view cp437);
  void FormFeed() { Print(kPrinterFormFeed); }
  // Sends what is held back (the report waits for a key).
  void Flush();
  // The report is complete: sends it (lp gets it as one job). Nothing
  // happens while no report is going on.
  void EndReport();
  // An error cut the report short: what is not yet sent is dropped, and an
  // lp job is dropped whole. Nothing happens while no report is going on.
  void AbandonReport();

  // Where the reports go, as the screen names it: a file's path or the lp
  // command.
  virtual std::string Where() const = 0;

 protected:
  // Sends bytes on; raises on failure with nothing of them sent.
  virtual void Send(std::string_view bytes) = 0;
  // Sends on what Send gathered; raises as Send does.
  virtual void Push() {}
  virtual void Finish() = 0;
  virtual void Discard() = 0;

 private:
  void SendHeld();

  PrinterPaper paper_;
  PrintedBytes held_;
  bool page_ended_ = false;  // held_ ends in a finished page
  bool in_report_ = false;   // text has been taken since the last end
};

// The printer of a TALLYWIX_PRINTER setting (empty: the default file).
// Relative file paths are resolved against `base_dir`; the default
// printer.txt is in `default_dir` (empty: `base_dir` too). A setting of
// another form throws std::invalid_argument with a message naming it.
std::unique_ptr<Printer> MakePrinter(const std::string& setting, const std::string& base_dir,
                                     const std::string& default_dir = {});

}  // namespace tw
