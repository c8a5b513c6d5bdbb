#pragma once
// The printer: text lines, form feeds and the end of a report. Where the
// output goes comes from TALLYWIX_PRINTER: "file:PATH" appends to a file
// (default printer.txt in the current drive's directory); "lp" or
// "lp:QUEUE" sends each report to lp as one job at its end. A destination
// that cannot be opened or an lp that fails raises 25; a full disk 27.
//
// The output is UTF-8 text (each code-page-437 character as its glyph) with
// LF line ends and "\f" for a form feed. In a line, code 0 (the page eject
// of a report's first heading) prints nothing, code 12 is a form feed and
// code 13 ends the printed line (one at the very end of the line adds no
// empty line); a line longer than 80 characters wraps, as on paper.

#include <memory>
#include <string>
#include <string_view>

namespace tw {

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void PrintLine(std::string_view cp437) = 0;
  virtual void FormFeed() = 0;
  virtual void EndReport() = 0;
};

// The printer of a TALLYWIX_PRINTER setting (empty: the default file).
// Relative file paths are resolved against `base_dir`; the default
// printer.txt is in `default_dir` (empty: `base_dir` too). A setting of
// another form throws std::invalid_argument with a message naming it.
std::unique_ptr<Printer> MakePrinter(const std::string& setting, const std::string& base_dir,
                                     const std::string& default_dir = {});

}  // namespace tw
