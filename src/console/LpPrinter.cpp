#include "console/LpPrinter.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "text/ErrorCode.h"

namespace tw {
namespace {

constexpr int kExecFailed = 127;

[[noreturn]] void RunLpInChild(int input_fd, const std::string& queue) {
  ::dup2(input_fd, STDIN_FILENO);
  int null_fd = ::open("/dev/null", O_WRONLY);
  if (null_fd >= 0) {
    ::dup2(null_fd, STDOUT_FILENO);
    ::dup2(null_fd, STDERR_FILENO);
  }
  std::vector<const char*> args = {"lp"};
  if (!queue.empty()) {
    args.push_back("-d");
    args.push_back(queue.c_str());
  }
  args.push_back(nullptr);
  ::execvp("lp", const_cast<char* const*>(args.data()));
  ::_exit(kExecFailed);
}

// Writes the whole text; an lp that stops reading early is noticed by its
// exit status, so a broken pipe only ends the writing.
void WriteJob(int fd, std::string_view text) {
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  ::sigaction(SIGPIPE, &previous, nullptr);
}

int WaitFor(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

}  // namespace

LpPrinter::~LpPrinter() {
  try {
    EndReport();
  } catch (...) {
    // Nobody is left to tell.
  }
}

void LpPrinter::Finish() {
  if (job_.empty()) return;
  std::string job = std::move(job_);
  job_.clear();
  SendToLp(queue_, job);
}

void SendToLp(const std::string& queue, const std::string& text) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
    RaiseError(err::kDeviceFault, std::string("lp: ") + std::strerror(errno));
  }
  pid_t child = ::fork();
  if (child == 0) RunLpInChild(pipe_fds[0], queue);
  int fork_error = errno;
  ::close(pipe_fds[0]);
  if (child < 0) {
    ::close(pipe_fds[1]);
    RaiseError(err::kDeviceFault, std::string("lp: ") + std::strerror(fork_error));
  }
  WriteJob(pipe_fds[1], text);
  ::close(pipe_fds[1]);
  int status = WaitFor(child);
  if (status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  if (status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == kExecFailed) {
    RaiseError(err::kDeviceFault, "lp could not be started");
  }
  RaiseError(err::kDeviceFault, "lp failed to take the report");
}

}  // namespace tw
