// The command line of tallywix: interactive on the terminal, headless with
// --keys, and the dump of data files.

#include <iostream>
#include <string>
#include <vector>

#include "cli/Launch.h"
#include "records/Dump.h"
#include "shell/Menus.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "dump")
    return tw::RunDump({args.begin() + 1, args.end()}, std::cout, std::cerr);
  const tw::ProgramKind tallywix{
      tw::kTallywixCommand,
      [](const tw::Settings& settings) {
        return tw::Successor{settings.companion, "plot510"};
      },
      [](tw::Session& s) {
        tw::RunProgram(s);
        return tw::ProgramEnd{};
      },
  };
  return tw::Launch(tallywix, args, argv[0]);
}
