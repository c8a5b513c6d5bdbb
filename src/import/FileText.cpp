#include "import/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "import/Statement.h"

namespace tw {
namespace {

// The file open for reading; only a regular file is one. It is opened
// without waiting, so a pipe without a writer is refused at once, as are a
// device and a directory.
int OpenRegularFile(const std::string& path) {
  int fd;
  do fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) throw ImportError(path + ": " + std::strerror(errno));
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
  const bool directory = S_ISDIR(info.st_mode);
  ::close(fd);
  throw ImportError(path + (directory ? ": is a directory"
                                      : ": is not a regular file (a pipe or a device, say)"));
}

}  // namespace

std::string ReadFileText(const std::string& path) {
  const int fd = OpenRegularFile(path);
  std::string text;
  char buffer[65536];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > kMaxStatementBytes) break;
  }
  ::close(fd);
  if (n < 0) throw ImportError(path + ": cannot be read");
  if (text.size() > kMaxStatementBytes) throw ImportError(path + ": too large for a statement");
  return text;
}

}  // namespace tw
