#pragma once
// The command line both programs of the pair share: options, settings, the
// data directory, the platform, and the run on the terminal or headless.

#include <functional>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "cli/Platform.h"
#include "cli/Runs.h"
#include "cli/Settings.h"

namespace tw {

// What tells the two programs apart on the command line.
struct ProgramKind {
  CommandText command;
  // The program this one hands over to.
  std::function<Successor(const Settings&)> successor;
  ProgramBody body;
};

// Runs the program on the words after its name; returns the exit status.
int Launch(const ProgramKind& kind, const std::vector<std::string>& args, const char* argv0);

}  // namespace tw
