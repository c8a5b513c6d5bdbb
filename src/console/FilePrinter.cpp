#include "console/FilePrinter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "text/ErrorCode.h"

namespace tw {
namespace {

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

FilePrinter::~FilePrinter() {
  Close();
}

void FilePrinter::Finish() {
  if (fd_ < 0) return;
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) Fail("writing", errno);
}

// What was sent stays in the file: it has been printed.
void FilePrinter::Discard() {
  Close();
}

void FilePrinter::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void FilePrinter::Send(std::string_view bytes) {
  if (fd_ < 0) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) Fail("opening", errno);
    struct stat info {};
    regular_ = ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
  }
  // The length before the page, taken by seeking: after a stat the kernel
  // dates the file finely, and each page's write would stamp it anew (the
  // writes of a long report took a third longer).
  const off_t before = regular_ ? ::lseek(fd_, 0, SEEK_END) : -1;
  if (WriteAll(fd_, bytes)) return;
  int error = errno;
  // Cut off what got out of the page; should that fail too, the error below
  // is still the one to report.
  [[maybe_unused]] bool cut = before >= 0 && ::ftruncate(fd_, before) == 0;
  Close();
  Fail("writing", error);
}

void FilePrinter::Fail(const char* doing, int error) {
  RaiseError(PrinterErrorCode(error),
             std::string("printer file ") + path_ + ": " + doing + ": " + std::strerror(error));
}

}  // namespace tw
