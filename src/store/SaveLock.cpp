#include "store/SaveLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "store/DirectoryLock.h"
#include "store/FileNames.h"
#include "store/NewFiles.h"
#include "store/Rollback.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// The bytes of the directory's locks where each side announces itself.
constexpr off_t kReadersByte = 0;
constexpr off_t kSaveByte = 1;

// kLockWaitSeconds from now, trying again every few milliseconds.
LockWait WaitFromNow() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kLockWaitSeconds);
  return [deadline] {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return true;
  };
}

int OpenDirectory(const fs::path& dir) {
  int fd;
  do fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  return fd;
}

// Sets (F_RDLCK) or clears (F_UNLCK) the descriptor's lock on `byte`; false
// where the file system takes no record locks.
bool SetLock(int fd, off_t byte, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  int result;
  do result = ::fcntl(fd, F_OFD_SETLK, &lock);
  while (result < 0 && errno == EINTR);
  return result == 0;
}

// Whether any other descriptor holds a lock on `byte`: asked as whether a
// write lock there would be refused, which the descriptor's own lock never
// makes it.
bool HeldByOthers(int fd, off_t byte) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

std::string WaitedText() {
  return std::to_string(kLockWaitSeconds) + " seconds";
}

// The program holding the directory, which is the one saving there.
std::string SaverOf(int fd) {
  LockHolder holder{"another program", 0};
  struct stat info;
  if (::fstat(fd, &info) == 0) holder = HolderOf(info.st_dev, info.st_ino);
  return HolderText(holder);
}

// A save or a new data set that a kill stopped half way is refused: the
// files may hold part of it until the program finishes it at its start.
void RefuseUnfinishedWork(SystemCalls& calls, const fs::path& dir) {
  const struct {
    const char* name;
    const char* what;
    const char* finish;
  } kinds[] = {
      {kRollbackFile, "a save was cut short", "undoes it"},
      {kNewSetReady, "new data files were being put in place", "finishes that"},
  };
  for (const auto& kind : kinds) {
    bool there = false;
    try {
      there = !SpellingsIn(calls, dir, kind.name).empty();
    } catch (const DeviceError&) {
      return;  // a directory that cannot be read: the read says why
    }
    if (there)
      RaiseError(err::kWriteProtected, dir.string() + ": " + kind.what + " (" + kind.name +
                                           " is there); starting tallywix on the directory " +
                                           kind.finish);
  }
}

}  // namespace

SaveLock::~SaveLock() {
  if (fd_ >= 0) ::close(fd_);
}

SaveLock::SaveLock(SaveLock&& other) noexcept : fd_(other.fd_) {
  other.fd_ = -1;
}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

SaveLock SaveLock::ForSave(const fs::path& dir, const LockWait& given) {
  SaveLock lock;
  lock.fd_ = OpenDirectory(dir);
  if (!lock.held()) return lock;
  if (!SetLock(lock.fd_, kSaveByte, F_RDLCK)) return SaveLock();
  // Announced: readers that come now step back, those reading finish.
  const LockWait wait = given ? given : WaitFromNow();
  while (HeldByOthers(lock.fd_, kReadersByte))
    if (!wait())
      RaiseError(err::kDiskNotReady, dir.string() +
                                         ": being read (by an export or a dump) for "
                                         "more than " +
                                         WaitedText() + ": not saved");
  return lock;
}

SaveLock SaveLock::ForReading(const fs::path& dir, const LockWait& given) {
  SaveLock lock;
  lock.fd_ = OpenDirectory(dir);
  if (!lock.held()) return lock;
  const LockWait wait = given ? given : WaitFromNow();
  for (;;) {
    if (!SetLock(lock.fd_, kReadersByte, F_RDLCK)) return SaveLock();
    if (!HeldByOthers(lock.fd_, kSaveByte)) return lock;
    // A save is on, and waits for every reader to leave, this one too.
    SetLock(lock.fd_, kReadersByte, F_UNLCK);
    if (!wait())
      RaiseError(err::kDiskNotReady, dir.string() + ": a save by " + SaverOf(lock.fd_) +
                                         " has not ended after " + WaitedText());
  }
}

SaveLock LockForSave(const Disk& disk, const std::string& drive) {
  const std::optional<fs::path> dir = disk.DirectoryOfDrive(drive);
  return dir ? SaveLock::ForSave(*dir) : SaveLock();
}

void ReadBetweenSaves(SystemCalls& calls, const fs::path& dir, const LockWait& wait,
                      const std::function<void()>& read) {
  const SaveLock lock = SaveLock::ForReading(dir, wait);
  RefuseUnfinishedWork(calls, dir);
  read();
}

}  // namespace tw
