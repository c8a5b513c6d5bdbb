/*
 * Carries out the disk services' system calls on POSIX and turns the -1 and errno of a failure
 * into one negative return value, so callers never read errno themselves. The calls that open,
 * read, write, flush or resize are repeated while a signal interrupts them. Both directory
 * listings end in one shared reader, which takes over the open stream and closes it. The flushed
 * write at the end goes through the interface alone, so it works the same on a substitute for the
 * real calls.
 */
#include "store/SystemCalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tw {
namespace {

// The result of a call that sets errno, in the negated-errno convention.
template <typename T>
T Checked(T result) {
  // errno must be read before another call can change it, so each result comes here straight from
  // its system call. A -1 with ENOENT (2) becomes -2; zero and positive results pass unchanged.
  return result < 0 ? static_cast<T>(-errno) : result;
}

class RealSystemCalls : public SystemCalls {
 public:
  int Open(const std::string& path, int flags, mode_t mode) override {
    int fd;
    do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return Checked(fd);
  }
  // Not repeated on EINTR: Linux has released the descriptor by then, and a second close could hit
  // one just opened by another thread.
  int Close(int fd) override { return Checked(::close(fd)); }
  ssize_t PRead(int fd, void* bytes, std::size_t count, off_t offset) override {
    ssize_t n;
    do n = ::pread(fd, bytes, count, offset);
    while (n < 0 && errno == EINTR);
    return Checked(n);
  }
  ssize_t PWrite(int fd, const void* bytes, std::size_t count, off_t offset) override {
    ssize_t n;
    do n = ::pwrite(fd, bytes, count, offset);
    while (n < 0 && errno == EINTR);
    return Checked(n);
  }
  int FSync(int fd) override {
    int result;
    do result = ::fsync(fd);
    while (result < 0 && errno == EINTR);
    return Checked(result);
  }
  int FTruncate(int fd, off_t length) override {
    int result;
    do result = ::ftruncate(fd, length);
    while (result < 0 && errno == EINTR);
    return Checked(result);
  }
  int FStat(int fd, struct stat* info) override { return Checked(::fstat(fd, info)); }
  int Stat(const std::string& path, struct stat* info) override {
    return Checked(::stat(path.c_str(), info));
  }
  int Rename(const std::string& from, const std::string& to) override {
    return Checked(::rename(from.c_str(), to.c_str()));
  }
  int Unlink(const std::string& path) override { return Checked(::unlink(path.c_str())); }
  int MakeDirectory(const std::string& path) override {
    return Checked(::mkdir(path.c_str(), 0777));
  }
  int RemoveDirectory(const std::string& path) override { return Checked(::rmdir(path.c_str())); }
  int SyncDirectory(const std::string& path) override {
    int fd = Open(path, O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) return fd;
    int result = FSync(fd);
    ::close(fd);
    // A file system that cannot flush a directory has nothing to flush.
    return result == -EINVAL ? 0 : result;
  }
  int ListDirectory(const std::string& path, std::vector<std::string>* names) override {
    return ReadNames(::opendir(path.c_str()), names);
  }
  int OpenAt(int dir, const std::string& name, int flags, mode_t mode) override {
    int fd;
    do fd = ::openat(dir, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return Checked(fd);
  }
  int StatAt(int dir, const std::string& name, struct stat* info, int flags) override {
    return Checked(::fstatat(dir, name.c_str(), info, flags | AT_SYMLINK_NOFOLLOW));
  }
  int RenameAt(int from_dir, const std::string& from, int to_dir, const std::string& to) override {
    return Checked(::renameat(from_dir, from.c_str(), to_dir, to.c_str()));
  }
  int UnlinkAt(int dir, const std::string& name, int flags) override {
    return Checked(::unlinkat(dir, name.c_str(), flags));
  }
  int MakeDirectoryAt(int dir, const std::string& name, mode_t mode) override {
    return Checked(::mkdirat(dir, name.c_str(), mode));
  }
  int ListDirectoryAt(int dir, std::vector<std::string>* names) override {
    // A copy of the descriptor, which the listing closes, read from the start.
    int copy = ::fcntl(dir, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return -errno;
    // On success the stream owns the copy, so only the failure branch closes it. The copy shares
    // its read position with `dir`, so without the rewind a second listing would start where the
    // first ended.
    DIR* listing = ::fdopendir(copy);
    if (!listing) {
      int error = errno;
      ::close(copy);
      return -error;
    }
    ::rewinddir(listing);
    return ReadNames(listing, names);
  }

 private:
  // Reads and closes `dir` (null: the failed open, errno set).
  static int ReadNames(DIR* dir, std::vector<std::string>* names) {
    if (!dir) return -errno;
    names->clear();
    // readdir returns null both at the end and on an error; only an errno cleared beforehand tells
    // them apart. After an error `names` keeps the entries read so far.
    errno = 0;
    while (dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names->push_back(std::move(name));
    }
    int error = errno;
    ::closedir(dir);
    return error ? -error : 0;
  }
};

}  // namespace

std::shared_ptr<SystemCalls> MakeRealSystemCalls() {
  return std::make_shared<RealSystemCalls>();
}

int WriteFlushedAndClose(SystemCalls& calls, int fd, std::string_view bytes) {
  std::size_t done = 0;
  int error = 0;
  // A write may take fewer bytes than asked: if 6 of 10 are taken, the next pass writes 4 at
  // offset 6. Empty `bytes` skip the loop but are still flushed and closed.
  while (done < bytes.size() && !error) {
    ssize_t n =
        calls.PWrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    // Left at 0, `done` would not advance and the loop would never end.
    if (n == 0) n = -ENOSPC;
    if (n < 0)
      error = static_cast<int>(-n);
    else
      done += static_cast<std::size_t>(n);
  }
  if (!error) error = -calls.FSync(fd);
  // The close sits in the initializer, so it runs even after an error, but its own error never
  // replaces an earlier one.
  if (int close_error = calls.Close(fd); close_error < 0 && !error) error = -close_error;
  return error;
}

}  // namespace tw
