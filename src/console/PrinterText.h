#pragma once
// How the printer's code-page-437 text becomes its bytes (the conventions
// are described in Printer.h).

#include <string>
#include <string_view>

namespace tw {

inline constexpr int kPrinterColumns = 80;
inline constexpr std::string_view kPrinterFormFeed = "\f";

// The control characters of the reports' text, on the printer and on the
// screen alike: code 0 (the page eject before a report's first heading)
// shows nothing, a carriage return ends the line, a form feed starts a new
// sheet or clears the screen.
inline constexpr char kNoPageEject = 0;
inline constexpr char kCarriageReturn = 13;
inline constexpr char kFormFeed = 12;

// The paper under the print head: it knows the column, so that text sent in
// pieces wraps as one line would.
class PrinterPaper {
 public:
  // Appends the UTF-8 bytes of `cp437` to `out`; true when they hold a
  // form feed.
  bool Append(std::string& out, std::string_view cp437);
  // Ends the printed line.
  void LineBreak(std::string& out);
  // Back to the left margin (a new report; nothing is printed).
  void Reset() { column_ = 0; }

 private:
  int column_ = 0;
};

}  // namespace tw
