#include "support/ChildRun.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace tw::test {
namespace {

// A file that the child writes to or reads from, unlinked at once.
int ScratchFile() {
  char name[] = "/tmp/tallywix-child-XXXXXX";
  int fd = mkstemp(name);
  unlink(name);
  return fd;
}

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
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

constexpr int kCouldNotDrop = 125;

}  // namespace

ChildResult RunChild(const std::string& program, const ChildRun& run) {
  int in = ScratchFile(), out = ScratchFile(), err = ScratchFile();
  if (write(in, run.input.data(), run.input.size()) != static_cast<ssize_t>(run.input.size()))
    return {};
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
    if (run.unprivileged && !DropPrivileges()) _exit(kCouldNotDrop);
    std::vector<char*> argv, envp;
    for (auto& a : arg_text) argv.push_back(a.data());
    for (auto& e : env_text) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  close(in);
  int raw = 0;
  waitpid(child, &raw, 0);
  ChildResult result;
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.ran = result.status != kCouldNotDrop;
  return result;
}

}  // namespace tw::test
