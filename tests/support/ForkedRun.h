#pragma once
// Work run in a forked child process of the test, so that it can be
// killed as a power cut or a kill would stop it, with the test going on.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace tw::testing {

// Runs `work` in a child process, which exits 0 when it returns and 2 when
// it throws; returns the child's wait status.
inline int RunInChild(const std::function<void()>& work) {
  pid_t child = fork();
  if (child == 0) {
    try {
      work();
    } catch (...) {
      _exit(2);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

inline bool KilledBy(int status, int signo) {
  return WIFSIGNALED(status) && WTERMSIG(status) == signo;
}

}  // namespace tw::testing
