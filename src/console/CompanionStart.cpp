#include "console/CompanionStart.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

#include "text/ErrorCode.h"

namespace tw {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

std::string SearchPath(std::string_view dirs, const std::string& name) {
  while (true) {
    std::size_t colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    // An empty PATH entry means the current directory.
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
    if (colon == std::string_view::npos) return "";
    dirs.remove_prefix(colon + 1);
  }
}

// This process's environment with `values` put in, each replacing a value
// of its name.
std::vector<std::string> EnvironmentWith(
    const std::vector<std::pair<std::string, std::string>>& values) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view text(*entry);
    bool replaced = std::any_of(values.begin(), values.end(), [&](const auto& value) {
      return text.starts_with(value.first + "=");
    });
    if (!replaced) environment.emplace_back(text);
  }
  for (const auto& [name, value] : values) environment.push_back(name + "=" + value);
  return environment;
}

// The null-terminated array exec wants; the words must outlive it.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

void SetCloseOnExec(const std::vector<int>& fds, bool on) {
  for (int fd : fds) {
    int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0) ::fcntl(fd, F_SETFD, on ? flags | FD_CLOEXEC : flags & ~FD_CLOEXEC);
  }
}

std::string DirectoryOf(std::string_view path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return "";
  return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

}  // namespace

std::string ExecProgramStart::FindCompanion() const {
  if (setting_.find('/') != std::string::npos) return IsExecutableFile(setting_) ? setting_ : "";
  if (!setting_.empty()) return SearchPath(search_path_, setting_);
  if (!executable_dir_.empty()) {
    std::string beside = executable_dir_ + "/" + default_name_;
    if (IsExecutableFile(beside)) return beside;
  }
  return SearchPath(search_path_, default_name_);
}

void ExecProgramStart::StartCompanion(Console& console, const std::string& home) {
  std::string program = FindCompanion();
  if (program.empty())
    RaiseError(err::kFileNotFound, name() + " not found beside this program or on PATH");
  HandOn hand_on = hand_on_ ? hand_on_() : HandOn{};
  hand_on.environment.emplace_back("TALLYWIX_HOME", home);

  std::vector<std::string> words{program};
  words.insert(words.end(), hand_on.arguments.begin(), hand_on.arguments.end());
  std::vector<std::string> environment = EnvironmentWith(hand_on.environment);
  console.Release();
  // What this process printed must reach its output before another takes it over.
  std::cout.flush();
  std::fflush(nullptr);
  std::vector<char*> argv = Pointers(words);
  std::vector<char*> envp = Pointers(environment);
  SetCloseOnExec(hand_on.kept_open, false);
  ::execve(program.c_str(), argv.data(), envp.data());
  std::string why = std::strerror(errno);
  SetCloseOnExec(hand_on.kept_open, true);
  if (!hand_on.temp_file.empty()) ::unlink(hand_on.temp_file.c_str());
  RaiseError(err::kFileNotFound, program + " could not be started: " + why);
}

std::string ExecutableDir(const char* argv0) {
  char buffer[PATH_MAX];
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length > 0) return DirectoryOf(std::string_view(buffer, static_cast<std::size_t>(length)));
  return argv0 ? DirectoryOf(argv0) : "";
}

}  // namespace tw
