// The command line: interactive on the terminal, headless with --keys, and
// the dump of data files.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Session.h"
#include "cli/Home.h"
#include "console/CompanionStart.h"
#include "console/HeadlessConsole.h"
#include "console/HeadlessRun.h"
#include "console/KeyNotation.h"
#include "console/TerminalConsole.h"
#include "records/Disk.h"
#include "records/Dump.h"
#include "shell/Menus.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tallywix [--keys FILE] [--attrs] [DIR]\n"
    "       tallywix dump [--record-length N] FILE...\n"
    "       tallywix --help | --version\n"
    "\n"
    "DIR is the data directory (the current drive); by default $TALLYWIX_HOME,\n"
    "else $XDG_DATA_HOME/tallywix (~/.local/share/tallywix).\n"
    "--keys FILE runs without a terminal, reading keys from FILE (- for standard\n"
    "input) and printing the screen when they run out; --attrs adds the colours.\n";

struct Options {
  std::optional<std::string> keys_file;
  bool attrs = false;
  std::optional<std::string> dir;
};

std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// Parses the options; returns an exit status when the run ends here.
std::optional<int> ParseOptions(const std::vector<std::string>& args, Options& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "tallywix " << TALLYWIX_VERSION << "\n";
      return 0;
    }
    if (arg == "--attrs") {
      options.attrs = true;
    } else if (arg == "--keys") {
      if (i + 1 >= args.size()) {
        std::cerr << "tallywix: --keys needs a file\n" << kUsage;
        return 2;
      }
      options.keys_file = args[++i];
    } else if (arg.size() > 1 && arg[0] == '-' && !options.dir) {
      std::cerr << "tallywix: unknown option " << arg << "\n" << kUsage;
      return 2;
    } else if (!options.dir) {
      options.dir = arg;
      if (i + 1 < args.size()) {
        std::cerr << "tallywix: options go before DIR\n" << kUsage;
        return 2;
      }
    }
  }
  if (options.attrs && !options.keys_file) {
    std::cerr << "tallywix: --attrs goes with --keys\n" << kUsage;
    return 2;
  }
  return std::nullopt;
}

// The services of one run, shared by both consoles.
struct Platform {
  Platform(const fs::path& home, const fs::path& start_dir, const fs::path& exe_dir)
      : disk(tw::Drives::FromEnvironment(home, start_dir)),
        clock(Env("TALLYWIX_TODAY").value_or("")),
        printer(tw::MakePrinter(Env("TALLYWIX_PRINTER").value_or(""), start_dir.string(),
                                home.string())),
        program_start(Env("TALLYWIX_COMPANION").value_or(""), exe_dir.string()) {}

  tw::Disk disk;
  tw::Clock clock;
  std::unique_ptr<tw::Printer> printer;
  tw::ExecProgramStart program_start;
};

int RunHeadlessProgram(Platform& platform, const fs::path& home, const Options& options,
                       const std::string& keys) {
  const char* mono = std::getenv("TALLYWIX_MONO");
  tw::HeadlessOptions headless{options.attrs, mono != nullptr && std::string(mono) == "1"};
  return tw::RunHeadless(keys, headless, std::cout, std::cerr, [&](tw::HeadlessConsole& console) {
    tw::Session session(console, *platform.printer, platform.clock, platform.program_start,
                        platform.disk, home.string());
    tw::RunProgram(session);
  });
}

int RunInteractive(Platform& platform, const fs::path& home) {
  std::unique_ptr<tw::TerminalConsole> console;
  try {
    console = std::make_unique<tw::TerminalConsole>();
  } catch (const std::runtime_error& e) {
    std::cerr << "tallywix: " << e.what() << "\n";
    return 2;
  }
  tw::Session session(*console, *platform.printer, platform.clock, platform.program_start,
                      platform.disk, home.string());
  tw::RunProgram(session);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "dump")
    return tw::RunDump(std::vector<std::string>(args.begin() + 1, args.end()), std::cout,
                       std::cerr);

  Options options;
  if (std::optional<int> status = ParseOptions(args, options)) return *status;

  std::error_code ec;
  const fs::path start_dir = fs::current_path(ec);
  tw::HomeResult home = tw::ResolveHome(
      {options.dir, Env("TALLYWIX_HOME"), Env("XDG_DATA_HOME"), Env("HOME")}, start_dir);
  if (home.path.empty()) {
    std::cerr << "tallywix: " << home.error << "\n";
    return 2;
  }
  // The key file, relative drive and printer paths are taken from where the
  // program was started, before it changes into the data directory.
  std::string keys;
  if (options.keys_file) {
    try {
      keys = tw::ReadKeyFile(*options.keys_file);
    } catch (const tw::UsageError& e) {
      std::cerr << "tallywix: " << e.what() << "\n";
      return tw::exit_status::kUsage;
    }
  }
  std::unique_ptr<Platform> platform;
  try {
    platform = std::make_unique<Platform>(home.path, start_dir, tw::ExecutableDir(argv[0]));
  } catch (const std::invalid_argument& e) {
    std::cerr << "tallywix: " << e.what() << "\n";
    return 2;
  }
  if (chdir(home.path.c_str()) != 0) {
    std::cerr << "tallywix: cannot change into " << home.path << "\n";
    return 2;
  }
  setenv("TALLYWIX_HOME", home.path.c_str(), 1);

  if (options.keys_file) return RunHeadlessProgram(*platform, home.path, options, keys);
  return RunInteractive(*platform, home.path);
}
