#include "companion/PictureFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "store/ErrnoMapping.h"
#include "store/WorkNames.h"

namespace tw {
namespace {

// A new file beside `target` that no one else has: O_EXCL refuses a name
// already taken, and the next number is tried.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temp) {
  for (int n = 0;; ++n) {
    temp =
        target.parent_path() / TemporaryName(target.filename().string(),
                                             std::to_string(::getpid()) + "." + std::to_string(n));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || n >= 100) return fd;
  }
}

// Returns the errno of a failed write, 0 when all of `text` is written.
int WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

std::filesystem::path WritePictureFile(Disk& disk, const std::string& name,
                                       const std::string& text) {
  std::filesystem::path target = disk.Resolve(name);
  std::filesystem::path temp;
  int fd = CreateTemporary(target, temp);
  if (fd < 0) RaiseSystemError(errno, "cannot write " + name);
  int error = WriteAll(fd, text);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    RaiseSystemError(error, "cannot write " + name);
  }
  return target;
}

}  // namespace tw
