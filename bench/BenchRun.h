#pragma once
// Whole-process runs of a program: timed from its start to its end, with
// its exit status; and, in a run of its own, its peak memory.

#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct RunResult {
  int status = -1;  // the exit status, -1 when the program did not exit by itself
  double ms = 0;
  long peak_kb = 0;  // measured runs only
};

inline std::vector<char*> Argv(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

inline int ExitStatus(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `args` timed, its standard output written to `out` (its standard
// input and error are this program's).
inline RunResult RunProgram(const std::vector<std::string>& args, const std::string& out) {
  std::vector<char*> argv = Argv(args);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  RunResult result;
  pid_t child = 0;
  const auto start = std::chrono::steady_clock::now();
  const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return result;
  int status = 0;
  if (waitpid(child, &status, 0) < 0) return result;
  result.ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  result.status = ExitStatus(status);
  return result;
}

// The high-water mark of the resident set of process `pid`'s own image.
inline long HighWaterKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Runs `args` as RunProgram does, untimed, and takes its peak memory as it
// exits. (A child's rusage would not do: its peak starts at its parent's
// size at the fork.) The program runs traced, stopping at its start and
// its end only.
inline RunResult MeasureMemory(const std::vector<std::string>& args, const std::string& out) {
  std::vector<char*> argv = Argv(args);
  RunResult result;
  const pid_t child = fork();
  if (child < 0) return result;
  if (child == 0) {
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, STDOUT_FILENO);
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) < 0 || !WIFSTOPPED(status)) return result;  // at the exec
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
  ptrace(PTRACE_CONT, child, nullptr, nullptr);
  while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
    long signal = 0;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
      result.peak_kb = HighWaterKb(child);
    else
      signal = WSTOPSIG(status);  // the program's own signal goes on to it
    ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(signal));
  }
  result.status = ExitStatus(status);
  return result;
}

}  // namespace bench
