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
  if (fd_ < 0) Open();
  if (!first_sent_ || !regular_) {
    if (!WriteOrCut(bytes)) Fail("writing", errno);
    first_sent_ = true;
    return;
  }
  const std::size_t before = gathered_.size();
  gathered_.append(bytes);
  page_ends_.push_back(gathered_.size());
  if (gathered_.size() < kBlock) return;
  try {
    WriteGathered();
  } catch (...) {
    gathered_.resize(before);
    page_ends_.pop_back();
    throw;
  }
}

void FilePrinter::Push() {
  if (gathered_.empty()) return;
  if (fd_ < 0) Open();
  WriteGathered();
}

void FilePrinter::Finish() {
  first_sent_ = false;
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

void FilePrinter::WriteGathered() {
  if (!WriteOrCut(gathered_)) Fail("writing", errno);
  gathered_.clear();
  page_ends_.clear();
}

// Page by page, so that as many whole pages reach the file as there is room
// for, as when each was written on its own; failures go unreported, since
// the report is being given up for an error already.
void FilePrinter::WriteGatheredPages() noexcept {
  if (!gathered_.empty() && fd_ < 0) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  }
  std::size_t start = 0;
  for (std::size_t end : page_ends_) {
    if (fd_ < 0) break;
    WriteOrCut(std::string_view(gathered_).substr(start, end - start));
    start = end;
  }
  gathered_.clear();
  page_ends_.clear();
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
