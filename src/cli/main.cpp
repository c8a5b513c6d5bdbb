// The command line: interactive on the terminal, headless with --keys, the
// dump of data files and the list of backups.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/BackupsList.h"
#include "cli/Home.h"
#include "cli/Options.h"
#include "cli/Platform.h"
#include "cli/Refuse.h"
#include "cli/Runs.h"
#include "cli/Settings.h"
#include "console/HeadlessRun.h"
#include "console/KeyNotation.h"
#include "records/DirectoryLock.h"
#include "records/Dump.h"
#include "text/ExitStatus.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "dump")
    return tw::RunDump({args.begin() + 1, args.end()}, std::cout, std::cerr);

  const tw::Settings settings = tw::ReadSettings();
  std::error_code ec;
  const fs::path start_dir = fs::current_path(ec);
  if (!args.empty() && args[0] == "backups")
    return tw::RunBackupsList({args.begin() + 1, args.end()}, settings, start_dir, std::cout,
                              std::cerr);

  tw::Options options;
  if (std::optional<int> status = tw::ParseOptions(args, options, std::cout, std::cerr))
    return *status;
  tw::HomeResult home = tw::ResolveHome(options.dir, settings, start_dir);
  if (home.path.empty()) return tw::Refuse(home.error);
  // The key file, relative drive and printer paths are taken from where the
  // program was started, before it changes into the data directory.
  std::string keys;
  std::unique_ptr<tw::Platform> platform;
  try {
    if (options.keys_file) keys = tw::ReadKeyFile(*options.keys_file);
    platform =
        std::make_unique<tw::Platform>(settings, home.path, start_dir, tw::ExecutableDir(argv[0]));
  } catch (const tw::UsageError& e) {
    return tw::Refuse(e.what());
  } catch (const std::invalid_argument& e) {
    return tw::Refuse(e.what());
  }
  // One program per data directory; a lock passed from the program this
  // one replaces is this program's already.
  platform->disk.locks().AdoptInherited();
  try {
    platform->disk.HoldHome();
  } catch (const tw::DirectoryInUse& in_use) {
    return tw::RefuseWith(tw::exit_status::kInUse, in_use.what());
  }
  if (chdir(home.path.c_str()) != 0) return tw::Refuse("cannot change into ", home.path);
  // The companion, and this program started again by it, work in the same place.
  setenv("TALLYWIX_HOME", home.path.c_str(), 1);

  if (options.keys_file)
    return tw::RunHeadlessProgram(*platform, home.path,
                                  {options.attrs, settings.terminal.monochrome}, keys);
  return tw::RunInteractive(*platform, home.path, settings.terminal);
}
