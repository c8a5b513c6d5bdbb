#pragma once
// The few system calls the disk services make, behind one interface so that
// tests can make any of them fail with a chosen errno. Each returns what the
// system call returns on success and the negated errno on failure.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class SystemCalls {
 public:
  virtual ~SystemCalls() = default;
  virtual int Open(const std::string& path, int flags, mode_t mode) = 0;
  virtual int Close(int fd) = 0;
  virtual ssize_t PRead(int fd, void* bytes, std::size_t count, off_t offset) = 0;
  virtual ssize_t PWrite(int fd, const void* bytes, std::size_t count, off_t offset) = 0;
  // Flushes what was written to the descriptor (a file or a directory) to the device.
  virtual int FSync(int fd) = 0;
  virtual int FTruncate(int fd, off_t length) = 0;
  virtual int FStat(int fd, struct stat* info) = 0;
  virtual int Stat(const std::string& path, struct stat* info) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Unlink(const std::string& path) = 0;
  virtual int MakeDirectory(const std::string& path) = 0;
  virtual int RemoveDirectory(const std::string& path) = 0;
  // Flushes a directory to the disk, so that a rename in it lasts.
  virtual int SyncDirectory(const std::string& path) = 0;
  // The names in a directory, without "." and "..".
  virtual int ListDirectory(const std::string& path, std::vector<std::string>* names) = 0;

  // The same calls relative to an open directory `dir` (AT_FDCWD: the
  // current one), for names of the program's own. None of them follows a
  // link at `name`: OpenAt adds O_NOFOLLOW, StatAt describes a link itself
  // (AT_SYMLINK_NOFOLLOW whatever `flags` say), the others never follow one.
  virtual int OpenAt(int dir, const std::string& name, int flags, mode_t mode) = 0;
  virtual int StatAt(int dir, const std::string& name, struct stat* info, int flags) = 0;
  virtual int RenameAt(int from_dir, const std::string& from, int to_dir,
                       const std::string& to) = 0;
  // `flags` 0 removes a file, AT_REMOVEDIR an empty directory.
  virtual int UnlinkAt(int dir, const std::string& name, int flags) = 0;
  virtual int MakeDirectoryAt(int dir, const std::string& name, mode_t mode) = 0;
  // The names in the open directory `dir`, without "." and "..".
  virtual int ListDirectoryAt(int dir, std::vector<std::string>* names) = 0;
};

// The real system calls (EINTR is retried where a call can be interrupted).
std::shared_ptr<SystemCalls> MakeRealSystemCalls();

// Writes all of `bytes` to the open file `fd` from its start, flushes it to
// the device and closes it (whatever failed). Returns the errno of the
// first failure, 0 for none; a write that makes no progress counts as a
// full device.
int WriteFlushedAndClose(SystemCalls& calls, int fd, std::string_view bytes);

}  // namespace tw
