#pragma once
// The save lock: a reader sees whole saves. A save holds it exclusively from
// before its first write to the data files until its rollback file is gone,
// and so do the other changes of a data set made in several steps (a new data
// set put in place, a sorted file put in place of the old one). A command that
// only reads a data set (export, dump) holds it shared while it reads, so no
// save begins or goes on meanwhile; either side waits a few seconds for the
// other and then gives up.
//
// The lock lives on the data directory itself and leaves no file: two bytes
// of open-file-description record locks on a descriptor of the directory,
// one where readers announce themselves and one where a save does. A
// directory opens only for reading, so both are read locks, which never
// conflict; each side instead asks the system whether the other side's byte
// is held by anyone else. A save announces itself and then waits until no
// reader is left; a reader announces itself, and where a save is announced
// it steps back and tries again later. Whichever announces itself second
// sees the other, so the two never both go on. Readers need no write
// permission, and a killed holder's locks go with it.
//
// The directory lock (DirectoryLock.h) is another lock, an flock on the same
// directory: a program holds it all along and a reader never takes it, so
// readers run beside the program and wait only while a save is being
// written, and the program holding the directory is the one saving there.
// Neither save lock is carried across the companion's exec: every save and
// every read ends before it. Saves are never waited for by another save:
// the directory lock keeps them to one program.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "store/Disk.h"
#include "store/SystemCalls.h"

namespace tw {

// Waits a little and says whether to try the lock again; false: the wait is
// over. Empty: kLockWaitSeconds in all.
using LockWait = std::function<bool()>;
inline constexpr int kLockWaitSeconds = 5;

class SaveLock {
 public:
  SaveLock() = default;
  ~SaveLock();
  SaveLock(SaveLock&& other) noexcept;
  SaveLock& operator=(SaveLock&& other) noexcept;

  // Exclusive, for a save on the data set in `dir`. Raises kDiskNotReady
  // when readers still hold it as the wait ends.
  static SaveLock ForSave(const std::filesystem::path& dir, const LockWait& wait = {});
  // Shared, for reading the data set in `dir`. Raises kDiskNotReady naming
  // the program that holds the directory when a save is still on as the
  // wait ends.
  static SaveLock ForReading(const std::filesystem::path& dir, const LockWait& wait = {});

  // Nothing is held on a directory that cannot be opened (whatever is done
  // there then fails on its own) or on a file system without record locks.
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The exclusive lock of the directory `drive` ("" or "A:".."D:") of `disk`
// stands for; none held for a letter without one.
SaveLock LockForSave(const Disk& disk, const std::string& drive);

// Runs `read` on the data set in `dir` under the shared lock, as it stands
// between two saves. What a kill left unfinished there (a rollback file, a
// new data set not yet put in place) is refused with a DeviceError that says
// starting tallywix on the directory finishes it.
void ReadBetweenSaves(SystemCalls& calls, const std::filesystem::path& dir, const LockWait& wait,
                      const std::function<void()>& read);

}  // namespace tw
