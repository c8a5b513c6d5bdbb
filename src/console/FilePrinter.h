#pragma once
// The printer as a file the reports are appended to. The file is opened at
// the first line of a report and closed at its end, so that between reports
// it is complete and may be moved away.

#include <string>

#include "console/Printer.h"

namespace tw {

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  // A line that fails leaves nothing of itself in the file (it is cut off
  // again), so the retry after "out of paper" prints it once.
  void PrintLine(std::string_view cp437) override;
  void FormFeed() override;
  void EndReport() override;

  const std::string& path() const { return path_; }

 private:
  void Append(std::string_view bytes);
  [[noreturn]] void Fail(const char* doing, int error);

  std::string path_;
  int fd_ = -1;
};

}  // namespace tw
