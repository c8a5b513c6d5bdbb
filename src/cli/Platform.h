#pragma once
// The services of one run, shared by the terminal and the headless console.

#include <filesystem>
#include <memory>
#include <string>

#include "cli/Settings.h"
#include "console/Clock.h"
#include "console/CompanionStart.h"
#include "console/Printer.h"
#include "store/Disk.h"

namespace tw {

// The program a run hands over to: named by a setting when the program has
// one (TALLYWIX_COMPANION for tallywix), else found by its default name.
struct Successor {
  std::string setting;
  std::string default_name;
};

struct Platform {
  // Relative drive and printer paths are taken from `start_dir`; `home` is
  // the data directory. A printer setting of an unknown form throws
  // std::invalid_argument.
  Platform(const Settings& settings, const std::filesystem::path& home,
           const std::filesystem::path& start_dir, const std::string& executable_dir,
           const Successor& successor);

  Disk disk;
  Clock clock;
  bool keep_history;  // the saves are kept in the history of saves
  std::unique_ptr<Printer> printer;
  ExecProgramStart program_start;
};

}  // namespace tw
