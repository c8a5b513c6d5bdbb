#include "console/LpPrinter.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "text/ErrorCode.h"

extern char** environ;

namespace tw {
namespace {

// lp's message is kept to a line of this length.
constexpr std::size_t kLongestMessage = 200;

[[noreturn]] void Fail(const std::string& why) {
  RaiseError(err::kDeviceFault, why);
}

std::string SystemReason(int error) {
  return std::string("lp: ") + (error == ENOENT ? "not found" : std::strerror(error));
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

// What lp wrote on its error output, on one line.
std::string MessageIn(int fd) {
  std::string text;
  char buffer[512];
  ssize_t n = 0;
  ::lseek(fd, 0, SEEK_SET);
  while (text.size() < kLongestMessage && (n = ::read(fd, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(n));
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text.substr(0, kLongestMessage);
}

// The reason of an lp that ran and failed.
std::string FailureReason(int status, int errors_fd) {
  std::string message = errors_fd >= 0 ? MessageIn(errors_fd) : std::string();
  if (!message.empty()) return message;
  if (status >= 0 && WIFEXITED(status))
    return "lp failed to take the report (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
  return "lp failed to take the report";
}

// Starts lp reading `input_fd`, its output to /dev/null and its errors to
// `errors_fd` (to /dev/null too when there is none). Returns 0 or the error.
int StartLp(pid_t& child, const std::string& queue, int input_fd, int errors_fd) {
  std::vector<const char*> args = {"lp"};
  if (!queue.empty()) {
    args.push_back("-d");
    args.push_back(queue.c_str());
  }
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, input_fd, STDIN_FILENO);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (errors_fd >= 0)
    ::posix_spawn_file_actions_adddup2(&actions, errors_fd, STDERR_FILENO);
  else
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int error = ::posix_spawnp(&child, "lp", &actions, nullptr,
                                   const_cast<char* const*>(args.data()), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  return error;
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
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) Fail(SystemReason(errno));
  // Without a place for lp's message the failure is still reported.
  const int errors_fd = ::memfd_create("lp-errors", MFD_CLOEXEC);
  pid_t child = 0;
  const int start_error = StartLp(child, queue, pipe_fds[0], errors_fd);
  ::close(pipe_fds[0]);
  if (start_error != 0) {
    ::close(pipe_fds[1]);
    if (errors_fd >= 0) ::close(errors_fd);
    Fail(SystemReason(start_error));
  }
  WriteJob(pipe_fds[1], text);
  ::close(pipe_fds[1]);
  const int status = WaitFor(child);
  const bool taken = status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  const std::string reason = taken ? std::string() : FailureReason(status, errors_fd);
  if (errors_fd >= 0) ::close(errors_fd);
  if (!taken) Fail(reason);
}

}  // namespace tw
