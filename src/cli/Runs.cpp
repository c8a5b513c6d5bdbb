#include "cli/Runs.h"

#include <iostream>
#include <memory>
#include <stdexcept>

#include "Session.h"
#include "cli/Refuse.h"
#include "console/TerminalConsole.h"
#include "shell/Menus.h"

namespace tw {

int RunHeadlessProgram(Platform& platform, const std::filesystem::path& home,
                       const HeadlessOptions& options, const std::string& keys) {
  return RunHeadless(keys, options, std::cout, std::cerr, [&](HeadlessConsole& console) {
    Session session(console, *platform.printer, platform.clock, platform.program_start,
                    platform.disk, home.string());
    RunProgram(session);
  });
}

int RunInteractive(Platform& platform, const std::filesystem::path& home,
                   const TerminalSettings& settings) {
  std::unique_ptr<TerminalConsole> console;
  try {
    console = std::make_unique<TerminalConsole>(settings);
  } catch (const std::runtime_error& e) {
    return Refuse(e.what());
  }
  Session session(*console, *platform.printer, platform.clock, platform.program_start,
                  platform.disk, home.string());
  RunProgram(session);
  return exit_status::kEnded;
}

}  // namespace tw
