#pragma once
// The program on its two consoles: headless from a key file, or on the
// terminal. Each returns the run's exit status.

#include <filesystem>
#include <string>

#include "cli/Platform.h"
#include "console/HeadlessRun.h"
#include "console/TerminalSettings.h"

namespace tw {

// `keys` is the key file's text; pages go to standard output.
int RunHeadlessProgram(Platform& platform, const std::filesystem::path& home,
                       const HeadlessOptions& options, const std::string& keys);

// No terminal to run on is refused with a message.
int RunInteractive(Platform& platform, const std::filesystem::path& home,
                   const TerminalSettings& settings);

}  // namespace tw
