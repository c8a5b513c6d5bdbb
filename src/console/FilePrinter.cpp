#include "console/FilePrinter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/PrinterText.h"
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
  if (fd_ >= 0) ::close(fd_);
}

void FilePrinter::PrintLine(std::string_view cp437) {
  Append(PrinterLineText(cp437));
}

void FilePrinter::FormFeed() {
  Append(kPrinterFormFeed);
}

void FilePrinter::EndReport() {
  if (fd_ < 0) return;
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) Fail("writing", errno);
}

void FilePrinter::Append(std::string_view bytes) {
  if (fd_ < 0) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) Fail("opening", errno);
  }
  struct stat before {};
  bool regular = ::fstat(fd_, &before) == 0 && S_ISREG(before.st_mode);
  if (WriteAll(fd_, bytes)) return;
  int error = errno;
  // Cut off what got out of the line; should that fail too, the error below
  // is still the one to report.
  [[maybe_unused]] bool cut = regular && ::ftruncate(fd_, before.st_size) == 0;
  ::close(fd_);
  fd_ = -1;
  Fail("writing", error);
}

void FilePrinter::Fail(const char* doing, int error) {
  RaiseError(PrinterErrorCode(error),
             std::string("printer file ") + path_ + ": " + doing + ": " + std::strerror(error));
}

}  // namespace tw
