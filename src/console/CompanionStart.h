#pragma once
// Starting the companion program by replacing this process with it.

#include <string>

#include "console/ProgramStart.h"

namespace tw {

class ExecProgramStart : public ProgramStart {
 public:
  // `setting` is TALLYWIX_COMPANION (may be empty); `executable_dir` the
  // directory this program's executable lies in; `search_path` the value of
  // PATH, colon-separated directories searched for a bare name.
  ExecProgramStart(std::string setting, std::string executable_dir, std::string search_path)
      : setting_(std::move(setting)),
        executable_dir_(std::move(executable_dir)),
        search_path_(std::move(search_path)) {}

  // Should exec fail after the console was released (the file vanished or
  // cannot be run after all), 53 is raised as for a program not found; the
  // console comes back at its next use.
  void StartCompanion(Console& console, const std::string& home) override;

  // The program that would be started, or "" when there is none: the
  // setting when given (a path with a slash as it is, a bare name searched
  // on PATH), by default plot510 beside the executable, then on PATH.
  std::string FindCompanion() const;

 private:
  std::string setting_;
  std::string executable_dir_;
  std::string search_path_;
};

// The directory of the running executable (from /proc/self/exe, else from
// `argv0`); "" when neither tells.
std::string ExecutableDir(const char* argv0);

}  // namespace tw
