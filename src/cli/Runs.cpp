#include "cli/Runs.h"

#include <iostream>
#include <memory>
#include <stdexcept>

#include "Session.h"
#include "cli/Refuse.h"
#include "console/TerminalConsole.h"
#include "records/DirectoryLock.h"
#include "shell/Menus.h"

namespace tw {

int RunHeadlessProgram(Platform& platform, const std::filesystem::path& home,
                       const HeadlessOptions& options, const std::string& keys) {
  try {
    return RunHeadless(keys, options, std::cout, std::cerr, [&](HeadlessConsole& console) {
      Session session(console, *platform.printer, platform.clock, platform.program_start,
                      platform.disk, home.string());
      RunProgram(session);
    });
  } catch (const DirectoryInUse& in_use) {
    return RefuseWith(exit_status::kInUse, in_use.what());
  }
}

int RunInteractive(Platform& platform, const std::filesystem::path& home,
                   const TerminalSettings& settings) {
  std::unique_ptr<TerminalConsole> console;
  try {
    console = std::make_unique<TerminalConsole>(settings);
  } catch (const std::runtime_error& e) {
    return Refuse(e.what());
  }
  try {
    Session session(*console, *platform.printer, platform.clock, platform.program_start,
                    platform.disk, home.string());
    RunProgram(session);
  } catch (const DirectoryInUse& in_use) {
    console.reset();  // the terminal back as it was, then the message
    return RefuseWith(exit_status::kInUse, in_use.what());
  }
  return exit_status::kEnded;
}

}  // namespace tw
