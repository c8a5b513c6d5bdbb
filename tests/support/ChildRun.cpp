/*
 * Runs a program in a forked child whose standard streams are unlinked temporary files, and
 * returns its exit status and output. With files in place of pipes, the parent can store all the
 * input before the fork and read the output after the child has ended, and neither side blocks on
 * a full pipe. Arguments and environment are built before the fork; the child then redirects its
 * streams, drops its privileges, sets the memory limit and calls execve. A child that fails on the
 * way there exits with a reserved status, which the parent reports through ran.
 */
#include "support/ChildRun.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace tw::test {
namespace {

// A file that the child writes to or reads from, unlinked at once.
int ScratchFile() {
  char name[] = "/tmp/tallywix-child-XXXXXX";
  int fd = mkstemp(name);
  unlink(name);
  return fd;
}

// Reads from offset 0 by pread, because the child's writes have moved the file offset it shares
// with the parent. Closes fd, so the caller must not use it again.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  off_t offset = 0;
  while ((n = pread(fd, buffer, sizeof buffer, offset)) > 0) {
    text.append(buffer, static_cast<std::size_t>(n));
    offset += n;
  }
  close(fd);
  return text;
}

bool DropPrivileges() {
  if (geteuid() != 0) return true;
  // The user id goes last: once root is given up, setgroups and setgid would be refused.
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

constexpr int kCouldNotSetUp = 125;

namespace fs = std::filesystem;

// The program as the unprivileged user can run it: the build tree may lie
// where only root can reach (a clone in a private temporary folder), so a
// copy goes into a folder of its own that everyone may enter.
class ReachableCopy {
 public:
  explicit ReachableCopy(const std::string& program) {
    char folder[] = "/tmp/tallywix-program-XXXXXX";
    if (!mkdtemp(folder)) return;
    folder_ = folder;
    std::error_code ec;
    const fs::path copy = folder_ / fs::path(program).filename();
    fs::copy_file(program, copy, ec);
    // mkdtemp makes the folder with mode 0700, which would keep the unprivileged user out.
    fs::permissions(folder_,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    ec);
    if (!ec) path_ = copy.string();
  }
  ~ReachableCopy() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }
  // Two copies of the object would both remove the same folder.
  ReachableCopy(const ReachableCopy&) = delete;
  ReachableCopy& operator=(const ReachableCopy&) = delete;

  // Empty when the copy could not be made.
  const std::string& path() const { return path_; }

 private:
  fs::path folder_;
  std::string path_;
};

}  // namespace

ChildResult RunChild(const std::string& given_program, const ChildRun& run) {
  // Lives until the function returns, so the copied program stays in place while the child runs.
  std::optional<ReachableCopy> copy;
  if (run.unprivileged && geteuid() == 0) copy.emplace(given_program);
  const std::string& program = copy ? copy->path() : given_program;
  if (program.empty()) return {};
  int in = ScratchFile(), out = ScratchFile(), err = ScratchFile();
  if (write(in, run.input.data(), run.input.size()) != static_cast<ssize_t>(run.input.size()))
    return {};
  // The child's standard input shares this offset, and without the rewind it would start at the
  // end of the input.
  lseek(in, 0, SEEK_SET);

  std::vector<std::string> env_text = {"TALLYWIX_TODAY=01-15-1985", "TALLYWIX_SOUND=off",
                                       "PATH=/usr/bin:/bin"};
  for (const auto& [name, value] : run.env) env_text.push_back(name + "=" + value);
  std::vector<std::string> arg_text = {program};
  arg_text.insert(arg_text.end(), run.args.begin(), run.args.end());

  pid_t child = fork();
  if (child == 0) {
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (run.unprivileged && !DropPrivileges()) _exit(kCouldNotSetUp);
    if (run.address_space != 0) {
      // Soft and hard limit are equal, so an unprivileged child cannot raise it again.
      const rlimit limit{run.address_space, run.address_space};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(kCouldNotSetUp);
    }
    std::vector<char*> argv, envp;
    for (auto& a : arg_text) argv.push_back(a.data());
    for (auto& e : env_text) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    // Reached only when execve fails. _exit skips the exit handlers and stdio buffers inherited
    // from the test process.
    _exit(127);
  }
  close(in);
  int raw = 0;
  waitpid(child, &raw, 0);
  ChildResult result;
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.ran = result.status != kCouldNotSetUp;
  return result;
}

}  // namespace tw::test
