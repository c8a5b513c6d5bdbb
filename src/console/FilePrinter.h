#pragma once
// The printer as a file the reports are appended to. The file is opened at
// the first page sent and closed at the end of the report, so that between
// reports it is complete and may be moved away.
//
// A report's first page is written at once, so that a destination that
// takes nothing says so at the start; into a regular file the later pages
// are gathered in blocks of up to 64 KB (each write of a page cost as much
// as 15 KB of text in a bigger one), and each block is written by a
// background job while the report makes the next: a block the file
// refuses is reported once half the next is gathered, or at Flush. Flush and
// the end of the report write what is gathered; an abandoned report writes
// its gathered pages before the file is closed. Other files (devices,
// pipes) get each page as it is sent, since a failed write there cannot be
// cut off again.

#include <cstddef>
#include <string>
#include <vector>

#include "console/BackgroundJob.h"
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
  // A write that fails leaves nothing of itself in the file (it is cut off
  // again), and the page that caused it is not kept, so the retry after
  // "out of paper" prints it once.
  void Send(std::string_view bytes) override;
  void Push() override;
  void Finish() override;
  void Discard() override;

 private:
  void Open();
  // Writes `bytes` whole or, cutting off what got out, not at all; false
  // with errno set on failure.
  bool WriteOrCut(std::string_view bytes);
  void HandOverGathered();
  void SettleBlock();
  void WriteGatheredPages() noexcept;
  void WritePages(std::string& pages, std::vector<std::size_t>& ends) noexcept;
  void Close();
  [[noreturn]] void Fail(const char* doing, int error);

  std::string path_;
  int fd_ = -1;
  bool regular_ = false;     // the open file is a regular file, which a failed write is cut off
  bool first_sent_ = false;  // the report's first page has been written
  std::string gathered_;     // pages sent and not yet written
  std::vector<std::size_t> page_ends_;  // where each page in gathered_ ends
  // The block handed to the writer, kept until it is written.
  std::string block_;
  std::vector<std::size_t> block_page_ends_;
  bool block_refused_ = false;  // its write failed, and the failure was raised
  BackgroundJob writer_;        // touches fd_ and block_ only while a block is written
};

}  // namespace tw
