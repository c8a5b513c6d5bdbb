#pragma once
// The locks on a data directory as another program meets them: the
// directory lock and the save lock.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "store/DirectoryLock.h"
#include "store/SaveLock.h"
#include "support/ChildRun.h"
#include "text/ErrorCode.h"

namespace tw::test {

// The name the system gives this process (what a second program is told).
inline std::string OwnProgramName() {
  std::ifstream comm("/proc/self/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

// Whether another program could take `dir` now.
inline bool LockFree(const std::filesystem::path& dir) {
  try {
    DirectoryLocks other;
    other.HoldHome(dir);
    return true;
  } catch (const DirectoryInUse&) {
    return false;
  }
}

// Whether a reader of the data set in `dir` (an export, a dump) would be
// let in now, without waiting.
inline bool ReaderLetIn(const std::filesystem::path& dir) {
  try {
    return SaveLock::ForReading(dir, [] { return false; }).held();
  } catch (const DeviceError&) {
    return false;
  }
}

// A child process that holds `dir` until it is killed (as nobody when
// `unprivileged` and the tests run as root); its pid, or -1 when it could
// not.
inline pid_t HoldInChild(const std::filesystem::path& dir, bool unprivileged = false) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    if (unprivileged && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(1);
    DirectoryLocks locks;
    locks.HoldHome(dir);
    char ok = 'y';
    if (write(ready[1], &ok, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char ok = 0;
  close(ready[1]);
  bool held = read(ready[0], &ok, 1) == 1;
  close(ready[0]);
  if (!held) waitpid(child, nullptr, 0);
  return held ? child : -1;
}

inline void KillHolder(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

}  // namespace tw::test
