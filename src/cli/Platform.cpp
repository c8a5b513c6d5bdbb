#include "cli/Platform.h"

#include "cli/Home.h"

namespace tw {

Platform::Platform(const Settings& settings, const std::filesystem::path& home,
                   const std::filesystem::path& start_dir, const std::string& executable_dir,
                   const Successor& successor)
    : disk(Drives::FromSettings(home, start_dir, settings.drive_dirs)),
      clock(settings.today),
      keep_history(settings.history),
      printer(MakePrinter(settings.printer, start_dir.string(), home.string())),
      program_start(successor.setting, executable_dir, settings.search_path,
                    successor.default_name) {
  disk.set_backups_root(BackupsRoot(settings));
}

}  // namespace tw
