#pragma once
// The few system calls the disk services make, behind one interface so that
// tests can make any of them fail with a chosen errno. Each returns what the
// system call returns on success and the negated errno on failure.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>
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

  // The same calls relative to an open directory `dir` (or AT_FDCWD), for
  // names of the program's own that must not be reached through a link.
  virtual int OpenAt(int dir, const std::string& name, int flags, mode_t mode) = 0;
  // `flags` as fstatat's (AT_SYMLINK_NOFOLLOW: a link is described, not followed).
  virtual int StatAt(int dir, const std::string& name, struct stat* info, int flags) = 0;
  virtual int RenameAt(int from_dir, const std::string& from, int to_dir,
                       const std::string& to) = 0;
  // `flags` as unlinkat's (AT_REMOVEDIR removes an empty directory); a link
  // is removed itself, never what it points at.
  virtual int UnlinkAt(int dir, const std::string& name, int flags) = 0;
  virtual int MakeDirectoryAt(int dir, const std::string& name, mode_t mode) = 0;
  // The names in the open directory `dir`, without "." and "..".
  virtual int ListDirectoryAt(int dir, std::vector<std::string>* names) = 0;
};

// The real system calls (EINTR is retried where a call can be interrupted).
std::shared_ptr<SystemCalls> MakeRealSystemCalls();

}  // namespace tw
