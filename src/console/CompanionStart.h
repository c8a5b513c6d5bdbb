#pragma once
// Starting the other program by replacing this process with it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "console/ProgramStart.h"

namespace tw {

// What a run hands to the program that takes its place, beyond what it
// inherits: words after the program's name, environment values, and open
// descriptors it takes over (the locks on the data directories). A
// temporary file among them is removed again when the start fails, and the
// descriptors are closed on a later exec again.
struct HandOn {
  std::vector<std::string> arguments;
  std::vector<std::pair<std::string, std::string>> environment;
  std::string temp_file;
  std::vector<int> kept_open;
};

class ExecProgramStart : public ProgramStart {
 public:
  // `setting` names the program (may be empty: `default_name`);
  // `executable_dir` the directory this program's executable lies in;
  // `search_path` the value of PATH, colon-separated directories searched
  // for a bare name.
  ExecProgramStart(std::string setting, std::string executable_dir, std::string search_path,
                   std::string default_name = "plot510")
      : setting_(std::move(setting)),
        executable_dir_(std::move(executable_dir)),
        search_path_(std::move(search_path)),
        default_name_(std::move(default_name)) {}

  // What the run hands on, asked for just before the start.
  void set_hand_on(std::function<HandOn()> hand_on) { hand_on_ = std::move(hand_on); }

  // Should exec fail after the console was released (the file vanished or
  // cannot be run after all), 53 is raised as for a program not found; the
  // console comes back at its next use.
  void StartCompanion(Console& console, const std::string& home) override;

  // The program that would be started, or "" when there is none: the
  // setting when given (a path with a slash as it is, a bare name searched
  // on PATH), by default the default name beside the executable, then on PATH.
  std::string FindCompanion() const;
  // The name the program goes by in messages.
  const std::string& name() const { return setting_.empty() ? default_name_ : setting_; }

 private:
  std::string setting_;
  std::string executable_dir_;
  std::string search_path_;
  std::string default_name_;
  std::function<HandOn()> hand_on_;
};

// The directory of the running executable (from /proc/self/exe, else from
// `argv0`); "" when neither tells.
std::string ExecutableDir(const char* argv0);

}  // namespace tw
