#pragma once
// A program on its two consoles: headless from a key file, or on the
// terminal. Each returns how the run ended.

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Session.h"
#include "cli/Platform.h"
#include "console/HeadlessRun.h"
#include "console/TerminalSettings.h"
#include "text/ExitStatus.h"

namespace tw {

// The exit status of a run, and the message to show once the terminal is
// given back (empty for none).
struct ProgramEnd {
  int status = exit_status::kEnded;
  std::string message;
};

using ProgramBody = std::function<ProgramEnd(Session&)>;

// Environment values the program that takes this run's place is given.
using HandedSettings = std::vector<std::pair<std::string, std::string>>;

// `keys` is the key file's text; pages go to standard output. A start of
// the other program hands it the unread keys and the options.
ProgramEnd RunHeadlessProgram(Platform& platform, const std::filesystem::path& home,
                              const HeadlessOptions& options, const std::string& keys,
                              const ProgramBody& body, const HandedSettings& handed);

// No terminal to run on is refused with a message.
ProgramEnd RunInteractive(Platform& platform, const std::filesystem::path& home,
                          const TerminalSettings& settings, const ProgramBody& body,
                          const HandedSettings& handed);

}  // namespace tw
