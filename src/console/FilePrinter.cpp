#include "console/FilePrinter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "text/ErrorCode.h"

namespace tw {
namespace {

// Gathered pages are written once they come to this much.
constexpr std::size_t kBlock = 64 * 1024;
// The block with the background writer is settled (its failure raised)
// once this much of the next is gathered: a fixed point in the report, and
// by then the kernel has long taken it.
constexpr std::size_t kSettleAt = kBlock / 2;

// A full disk is the printer's "out of paper": the user frees space and the
// line is tried again. Every other failure is a device fault.
int PrinterErrorCode(int error) {
  return error == ENOSPC || error == EDQUOT ? err::kOutOfPaper : err::kDeviceFault;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

// A report left unfinished keeps the pages it sent, as if they were printed.
FilePrinter::~FilePrinter() {
  WriteGatheredPages();
  Close();
}

void FilePrinter::Send(std::string_view bytes) {
  if (!first_sent_ || !regular_) {
    SettleBlock();
    if (fd_ < 0) Open();
    if (!WriteOrCut(bytes)) Fail("writing", errno);
    first_sent_ = true;
    return;
  }
  // The retry after a refused block: that block goes first.
  if (block_refused_) SettleBlock();
  const std::size_t before = gathered_.size();
  gathered_.append(bytes);
  page_ends_.push_back(gathered_.size());
  try {
    if (gathered_.size() >= kSettleAt) SettleBlock();
    if (gathered_.size() >= kBlock) HandOverGathered();
  } catch (...) {
    gathered_.resize(before);
    page_ends_.pop_back();
    throw;
  }
}

void FilePrinter::Push() {
  SettleBlock();
  if (gathered_.empty()) return;
  if (fd_ < 0) Open();
  if (!WriteOrCut(gathered_)) Fail("writing", errno);
  gathered_.clear();
  page_ends_.clear();
}

void FilePrinter::Finish() {
  first_sent_ = false;
  writer_.Stop();
  if (fd_ < 0) return;
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) Fail("writing", errno);
}

// What was sent stays in the file: it has been printed.
void FilePrinter::Discard() {
  first_sent_ = false;
  WriteGatheredPages();
  Close();
}

// The gathered pages go to the background writer as one block, once the
// block before is written; that one's failure is raised here, and the
// pages stay gathered.
void FilePrinter::HandOverGathered() {
  SettleBlock();
  if (fd_ < 0) Open();
  // The settled block is empty: the swap leaves nothing gathered.
  block_.swap(gathered_);
  block_page_ends_.swap(page_ends_);
  writer_.Start([this] { return WriteOrCut(block_) ? 0 : errno; });
}

// Waits for the block with the writer. A written block is let go; a refused
// one is raised the first time it is seen, kept, and written here the next
// time (the retry), raising again should it fail again.
void FilePrinter::SettleBlock() {
  if (block_.empty()) return;
  const int error = writer_.Wait();
  if (error != 0 && !block_refused_) {
    block_refused_ = true;
    Fail("writing", error);
  }
  if (block_refused_) {
    if (fd_ < 0) Open();
    if (!WriteOrCut(block_)) Fail("writing", errno);
    block_refused_ = false;
  }
  block_.clear();
  block_page_ends_.clear();
}

void FilePrinter::Open() {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) Fail("opening", errno);
  struct stat info {};
  regular_ = ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
}

bool FilePrinter::WriteOrCut(std::string_view bytes) {
  // The length before, taken by seeking: after a stat the kernel dates the
  // file finely, and each write would stamp it anew (the writes of a long
  // report took a third longer).
  const off_t before = regular_ ? ::lseek(fd_, 0, SEEK_END) : -1;
  if (WriteAll(fd_, bytes)) return true;
  int error = errno;
  // Should the cut fail too, the write's error is still the one to report.
  [[maybe_unused]] bool cut = before >= 0 && ::ftruncate(fd_, before) == 0;
  Close();
  errno = error;
  return false;
}

// Page by page, so that as many whole pages reach the file as there is room
// for, as when each was written on its own; failures go unreported, since
// the report is being given up for an error already.
void FilePrinter::WriteGatheredPages() noexcept {
  const bool block_written = !block_.empty() && writer_.Wait() == 0 && !block_refused_;
  writer_.Stop();
  if (block_written) {
    block_.clear();
    block_page_ends_.clear();
  }
  WritePages(block_, block_page_ends_);
  WritePages(gathered_, page_ends_);
  block_refused_ = false;
}

void FilePrinter::WritePages(std::string& pages, std::vector<std::size_t>& ends) noexcept {
  if (!pages.empty() && fd_ < 0) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  }
  std::size_t start = 0;
  for (std::size_t end : ends) {
    if (fd_ < 0) break;
    WriteOrCut(std::string_view(pages).substr(start, end - start));
    start = end;
  }
  pages.clear();
  ends.clear();
}

void FilePrinter::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void FilePrinter::Fail(const char* doing, int error) {
  RaiseError(PrinterErrorCode(error),
             std::string("printer file ") + path_ + ": " + doing + ": " + std::strerror(error));
}

}  // namespace tw
