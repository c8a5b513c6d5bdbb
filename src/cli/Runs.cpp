#include "cli/Runs.h"

#include <iostream>
#include <memory>
#include <stdexcept>

#include "console/TerminalConsole.h"
#include "store/DirectoryLock.h"

namespace tw {
namespace {

// The locks on the data directories go to the program that takes this
// one's place.
HandOn WithLocks(HandOn hand_on, const Platform& platform) {
  const DirectoryLocks& locks = platform.disk.locks();
  hand_on.kept_open = locks.descriptors();
  hand_on.environment.emplace_back(kLocksVariable, locks.PassedValue());
  return hand_on;
}

}  // namespace

ProgramEnd RunHeadlessProgram(Platform& platform, const std::filesystem::path& home,
                              const HeadlessOptions& options, const std::string& keys,
                              const ProgramBody& body, const HandedSettings& handed) {
  ProgramEnd end;
  int status = RunHeadless(keys, options, std::cout, std::cerr, [&](HeadlessConsole& console) {
    platform.program_start.set_hand_on([&] {
      HandOn hand_on = HeadlessHandOn(console, options);
      hand_on.environment.insert(hand_on.environment.end(), handed.begin(), handed.end());
      return WithLocks(std::move(hand_on), platform);
    });
    Session session(console, *platform.printer, platform.clock, platform.program_start,
                    platform.disk, home.string());
    session.files.history.on = platform.keep_history;
    end = body(session);
    platform.program_start.set_hand_on(nullptr);
  });
  if (status != exit_status::kEnded) return {status, {}};
  return end;
}

ProgramEnd RunInteractive(Platform& platform, const std::filesystem::path& home,
                          const TerminalSettings& settings, const ProgramBody& body,
                          const HandedSettings& handed) {
  std::unique_ptr<TerminalConsole> console;
  try {
    console = std::make_unique<TerminalConsole>(settings);
  } catch (const std::runtime_error& e) {
    return {exit_status::kUsage, e.what()};
  }
  platform.program_start.set_hand_on([&] {
    return WithLocks(HandOn{{}, handed, {}, {}}, platform);
  });
  Session session(*console, *platform.printer, platform.clock, platform.program_start,
                  platform.disk, home.string());
  session.files.history.on = platform.keep_history;
  ProgramEnd end = body(session);
  console.reset();  // the terminal is given back before the message is shown
  return end;
}

}  // namespace tw
