#include "cli/Launch.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "cli/HandOnSettings.h"
#include "cli/Home.h"
#include "cli/Refuse.h"
#include "console/HeadlessRun.h"
#include "console/KeyNotation.h"
#include "store/DirectoryLock.h"

namespace tw {
namespace {

// A key file another run handed on is this run's to remove once read.
void RemoveHandedKeyFile(const Options& options, const Settings& settings) {
  if (settings.handed_keys.empty() || options.keys_file != settings.handed_keys) return;
  std::error_code ignored;
  std::filesystem::remove(settings.handed_keys, ignored);
  ::unsetenv(kHandedKeysVariable);
}

}  // namespace

int Launch(const ProgramKind& kind, const std::vector<std::string>& args, const char* argv0) {
  namespace fs = std::filesystem;
  const std::string_view name = kind.command.name;
  Options options;
  if (std::optional<int> status = ParseOptions(args, options, std::cout, std::cerr, kind.command))
    return *status;
  const Settings settings = ReadSettings();

  std::error_code ec;
  const fs::path start_dir = fs::current_path(ec);
  HomeResult home = ResolveHome(options.dir, settings, start_dir);
  if (home.path.empty()) return Refuse(name, home.error);
  if (!home.hint.empty()) Tell(name, home.hint);
  // The key file, relative drive and printer paths are taken from where the
  // program was started, before it changes into the data directory.
  std::string keys;
  std::unique_ptr<Platform> platform;
  try {
    if (options.keys_file) {
      keys = ReadKeyFile(*options.keys_file);
      RemoveHandedKeyFile(options, settings);
    }
    platform = std::make_unique<Platform>(settings, home.path, start_dir, ExecutableDir(argv0),
                                          kind.successor(settings));
  } catch (const UsageError& e) {
    return Refuse(name, e.what());
  } catch (const std::invalid_argument& e) {
    return Refuse(name, e.what());
  }
  // One program per data directory; a lock passed from the program this
  // one replaces is this program's already.
  platform->disk.locks().AdoptInherited();
  try {
    platform->disk.HoldHome();
  } catch (const DirectoryInUse& in_use) {
    Tell(name, in_use.what());
    return exit_status::kInUse;
  }
  if (chdir(home.path.c_str()) != 0) return Refuse(name, "cannot change into ", home.path);
  // The other program, and this one started again by it, work in the same place.
  setenv("TALLYWIX_HOME", home.path.c_str(), 1);
  const HandedSettings handed =
      AbsoluteSettings(platform->disk.drives(), settings.printer, start_dir);

  ProgramEnd end;
  try {
    if (options.keys_file) {
      HeadlessOptions headless{options.attrs, settings.terminal.monochrome, std::string(name)};
      end = RunHeadlessProgram(*platform, home.path, headless, keys, kind.body, handed);
    } else {
      end = RunInteractive(*platform, home.path, settings.terminal, kind.body, handed);
    }
  } catch (const DirectoryInUse& in_use) {
    // The drive in force is another program's: the terminal is back by now.
    end = {exit_status::kInUse, in_use.what()};
  }
  if (!end.message.empty()) Tell(name, end.message);
  return end.status;
}

}  // namespace tw
