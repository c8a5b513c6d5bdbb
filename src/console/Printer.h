#pragma once
// The printer: text lines, form feeds and the end of a report. Where the
// output goes comes from TALLYWIX_PRINTER: "file:PATH" appends to a file
// (default printer.txt in the current drive's directory); "lp" or
// "lp:QUEUE" sends each report to lp as one job at its end. A destination
// that cannot be opened or an lp that fails raises 25; a full disk 27.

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
// Relative file paths are resolved against `base_dir`.
std::unique_ptr<Printer> MakePrinter(const std::string& setting, const std::string& base_dir);

}  // namespace tw
