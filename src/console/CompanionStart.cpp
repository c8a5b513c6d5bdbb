#include "console/CompanionStart.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "text/ErrorCode.h"

namespace tw {
namespace {

constexpr const char* kDefaultCompanion = "plot510";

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
    std::string beside = executable_dir_ + "/" + kDefaultCompanion;
    if (IsExecutableFile(beside)) return beside;
  }
  return SearchPath(search_path_, kDefaultCompanion);
}

void ExecProgramStart::StartCompanion(Console& console, const std::string& home) {
  std::string program = FindCompanion();
  std::string name = setting_.empty() ? kDefaultCompanion : setting_;
  if (program.empty()) RaiseError(err::kFileNotFound, "companion program " + name + " not found");
  console.Release();
  ::setenv("TALLYWIX_HOME", home.c_str(), 1);
  char* const args[] = {program.data(), nullptr};
  ::execv(program.c_str(), args);
  RaiseError(err::kFileNotFound, "companion program " + program + " could not be started");
}

std::string ExecutableDir(const char* argv0) {
  char buffer[PATH_MAX];
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length > 0) return DirectoryOf(std::string_view(buffer, static_cast<std::size_t>(length)));
  return argv0 ? DirectoryOf(argv0) : "";
}

}  // namespace tw
