#pragma once
// The printer as a file the reports are appended to. The file is opened at
// the first page sent and closed at the end of the report, so that between
// reports it is complete and may be moved away.

#include <string>

#include "console/Printer.h"

namespace tw {

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  std::string Where() const override { return path_; }
  const std::string& path() const { return path_; }

 protected:
  // A page that fails leaves nothing of itself in the file (it is cut off
  // again), so the retry after "out of paper" prints it once.
  void Send(std::string_view bytes) override;
  void Finish() override;
  void Discard() override;

 private:
  void Close();
  [[noreturn]] void Fail(const char* doing, int error);

  std::string path_;
  int fd_ = -1;
  bool regular_ = false;  // the open file is a regular file, which a failed page is cut off
};

}  // namespace tw
