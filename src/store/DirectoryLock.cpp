/*
 * Keeps one program per directory through an flock on an open descriptor of it, with the locks
 * recorded in held_. AdoptInherited has to run first, so that locks passed across an exec are
 * known before Take looks for them. HoldHome and HoldDrive then claim entries through Take, and
 * HoldDrive closes the unclaimed ones, so the home is to be claimed before it. A lock held
 * elsewhere becomes DirectoryInUse, naming the holder found in /proc/locks.
 */
#include "store/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tw {

// The holder of the flock on the file (dev, ino), from /proc/locks, whose
// lines read "1: FLOCK  ADVISORY  WRITE 1234 fe:00:247066 0 EOF".
LockHolder HolderOf(dev_t dev, ino_t ino) {
  LockHolder holder{"another program", 0};
  std::ifstream locks("/proc/locks");
  // Device numbers are printed in hex and the inode in decimal, so major 254, minor 0 and inode
  // 247066 give "fe:00:247066".
  char wanted[64];
  std::snprintf(wanted, sizeof wanted, "%02x:%02x:%llu", major(dev), minor(dev),
                static_cast<unsigned long long>(ino));
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, advisory, mode, pid, file;
    fields >> number >> kind >> advisory >> mode >> pid >> file;
    if (kind != "FLOCK" || file != wanted) continue;
    holder.pid = static_cast<pid_t>(std::atoi(pid.c_str()));
    // A pid that is negative, zero or no number (atoi then gives 0) names no process, so the
    // default holder is returned.
    if (holder.pid <= 0) {
      holder.pid = 0;
      break;
    }
    std::ifstream comm("/proc/" + pid + "/comm");
    std::string name;
    if (std::getline(comm, name) && !name.empty()) holder.program = name;
    break;
  }
  return holder;
}

namespace {

// Returns 0 or the errno of the failed flock. LOCK_NB reports a lock held elsewhere as EWOULDBLOCK
// instead of waiting. A descriptor that already holds the lock succeeds again, which is how
// AdoptInherited checks the ones it is given.
int LockNow(int fd) {
  int result;
  do result = ::flock(fd, LOCK_EX | LOCK_NB);
  while (result < 0 && errno == EINTR);
  return result < 0 ? errno : 0;
}

}  // namespace

DirectoryInUse::DirectoryInUse(const std::filesystem::path& dir, LockHolder holder)
    : std::runtime_error(dir.string() + " is " + InUseText(holder)),
      dir_(dir),
      holder_(std::move(holder)) {}

std::string HolderText(const LockHolder& holder) {
  std::string text = holder.program;
  if (holder.pid > 0) text += " (process " + std::to_string(holder.pid) + ")";
  return text;
}

std::string InUseText(const LockHolder& holder) {
  return "in use by " + HolderText(holder);
}

DirectoryLocks::~DirectoryLocks() {
  for (const Held& held : held_) ::close(held.fd);
}

void DirectoryLocks::AdoptInherited() {
  const char* value = std::getenv(kLocksVariable);
  // Copied before unsetenv, which may invalidate the pointer getenv returned.
  std::string text = value ? value : "";
  ::unsetenv(kLocksVariable);
  // "pid:fd,fd,...": only the process the locks were passed to takes them.
  std::size_t colon = text.find(':');
  if (colon == std::string::npos || std::atol(text.substr(0, colon).c_str()) != ::getpid()) return;
  std::istringstream fds(text.substr(colon + 1));
  std::string item;
  while (std::getline(fds, item, ',')) {
    char* end = nullptr;
    long fd = std::strtol(item.c_str(), &end, 10);
    struct stat info;
    if (item.empty() || *end != '\0' || fd < 0 || fd > 1 << 20) continue;
    int descriptor = static_cast<int>(fd);
    // Only an open directory whose lock this process's descriptor holds.
    if (::fstat(descriptor, &info) != 0 || !S_ISDIR(info.st_mode) || LockNow(descriptor) != 0)
      continue;
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);  // a child of this program takes none
    held_.push_back({descriptor, info.st_dev, info.st_ino});
  }
}

DirectoryLocks::Held* DirectoryLocks::Take(const std::filesystem::path& dir) {
  int fd;
  do fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return nullptr;
  struct stat info;
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return nullptr;
  }
  // An flock belongs to the open file, not to the process, so locking this second descriptor would
  // clash with the process's own lock. A directory already held, under whatever path, must
  // therefore be found before LockNow is tried.
  auto same = std::find_if(held_.begin(), held_.end(), [&](const Held& held) {
    return held.dev == info.st_dev && held.ino == info.st_ino;
  });
  if (same != held_.end()) {
    ::close(fd);
    return &*same;
  }
  int error = LockNow(fd);
  if (error == EWOULDBLOCK) {
    ::close(fd);
    throw DirectoryInUse(dir, HolderOf(info.st_dev, info.st_ino));
  }
  if (error != 0) {
    // A file system without locks: the directory is used unguarded.
    ::close(fd);
    return nullptr;
  }
  held_.push_back({fd, info.st_dev, info.st_ino});
  // The pointer leads into the vector, so it holds only until held_ next grows or shrinks.
  return &held_.back();
}

void DirectoryLocks::HoldHome(const std::filesystem::path& dir) {
  if (Held* held = Take(dir)) held->home = true;
}

bool DirectoryLocks::HoldDrive(const std::optional<std::filesystem::path>& dir) {
  // Take comes first, so when it throws, the flags and the old drive's lock are unchanged. A null
  // result matches no entry and leaves no drive held; an entry that is also home survives
  // DropUnclaimed.
  Held* wanted = dir ? Take(*dir) : nullptr;
  for (Held& held : held_) held.drive = &held == wanted;
  DropUnclaimed();
  return !dir || wanted != nullptr;
}

void DirectoryLocks::DropUnclaimed() {
  std::erase_if(held_, [](const Held& held) {
    if (held.home || held.drive) return false;
    ::close(held.fd);
    return true;
  });
}

std::vector<int> DirectoryLocks::descriptors() const {
  std::vector<int> fds;
  for (const Held& held : held_) fds.push_back(held.fd);
  return fds;
}

// Process 1234 holding descriptors 5 and 7 gives "1234:5,7". Those descriptors are close-on-exec,
// so the flag must be cleared on them before the exec or the successor finds them closed.
std::string DirectoryLocks::PassedValue() const {
  std::string text = std::to_string(::getpid()) + ":";
  for (std::size_t i = 0; i < held_.size(); ++i)
    text += (i ? "," : "") + std::to_string(held_[i].fd);
  return text;
}

}  // namespace tw
