#pragma once
// One program per data directory. A program holds a lock on each data
// directory it uses: its home, and the directory of the drive letter in
// force. The lock is an flock on the directory itself, opened read-only, so
// it works on a directory the user may not write and leaves no file behind;
// the system lets it go when the program ends, however it ends. Another
// program that wants the directory learns which program holds it and its
// process id from the system's table of locks.
//
// A program that replaces itself by another (the companion, and the way
// back) passes its locks across the exec: the descriptors stay open and
// their numbers go into the successor's environment, where it, the same
// process, adopts them. A child process is never taken for the successor.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw {

// The program holding a lock: its name ("tallywix", "plot510") and process
// id; pid 0 and "another program" when the system does not tell.
struct LockHolder {
  std::string program;
  pid_t pid = 0;
};

// Raised when another program holds a data directory.
class DirectoryInUse : public std::runtime_error {
 public:
  DirectoryInUse(const std::filesystem::path& dir, LockHolder holder);
  const std::filesystem::path& dir() const { return dir_; }
  const LockHolder& holder() const { return holder_; }

 private:
  std::filesystem::path dir_;
  LockHolder holder_;
};

// "plot510 (process 1234)".
std::string HolderText(const LockHolder& holder);
// "in use by plot510 (process 1234)".
std::string InUseText(const LockHolder& holder);

// The program holding an flock on the file (dev, ino), from the system's
// table of locks.
LockHolder HolderOf(dev_t dev, ino_t ino);

// The environment variable that carries the locks across an exec.
inline constexpr const char* kLocksVariable = "TALLYWIX_LOCKS";

// The locks this process holds.
class DirectoryLocks {
 public:
  DirectoryLocks() = default;
  ~DirectoryLocks();
  DirectoryLocks(const DirectoryLocks&) = delete;
  DirectoryLocks& operator=(const DirectoryLocks&) = delete;

  // Takes over the locks a predecessor passed across the exec into this
  // process, and clears the variable so that no child sees it.
  void AdoptInherited();

  // Holds `dir` for the whole run. Raises DirectoryInUse.
  void HoldHome(const std::filesystem::path& dir);
  // Holds `dir` as the drive in force (nullopt: none besides the home) and
  // lets go the drive held before; locks adopted and not claimed go too. A
  // directory that cannot be opened is not held (false); one held already,
  // as home or drive, is not taken twice. Raises DirectoryInUse.
  bool HoldDrive(const std::optional<std::filesystem::path>& dir);

  // What the program taking this one's place by exec needs to adopt the
  // locks: the descriptors to keep open across the exec, and the value of
  // kLocksVariable in its environment, which names them and this process.
  std::vector<int> descriptors() const;
  std::string PassedValue() const;

 private:
  // One locked directory; adopted locks are neither home nor drive until
  // claimed.
  struct Held {
    int fd;
    dev_t dev;
    ino_t ino;
    bool home = false;
    bool drive = false;
  };

  // The held lock of `dir`, taken now when it is not held yet; null when
  // `dir` cannot be opened. Raises DirectoryInUse.
  Held* Take(const std::filesystem::path& dir);
  // Closes the locks that are neither home nor drive.
  void DropUnclaimed();

  std::vector<Held> held_;
};

}  // namespace tw
