// The command line: interactive on the terminal, headless with --keys, and
// the dump of data files.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Session.h"
#include "console/CompanionStart.h"
#include "console/HeadlessConsole.h"
#include "console/HeadlessOutput.h"
#include "console/KeyNotation.h"
#if __has_include("console/TerminalConsole.h")
#include "console/TerminalConsole.h"
#define TALLYWIX_HAS_TERMINAL 1
#endif
#include "records/Disk.h"
#include "records/Dump.h"
#include "shell/Home.h"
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

std::optional<std::string> ReadKeyFile(const std::string& name) {
  if (name == "-")
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path ExecutableDir(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) self = fs::absolute(argv0, ec);
  return self.parent_path();
}

// The services of one run, shared by both consoles.
struct Platform {
  Platform(const fs::path& home, const fs::path& start_dir, const fs::path& exe_dir)
      : disk(tw::Drives::FromEnvironment(home, start_dir)),
        clock(Env("TALLYWIX_TODAY").value_or("")),
        printer(tw::MakePrinter(PrinterSetting(home), start_dir.string())),
        program_start(Env("TALLYWIX_COMPANION").value_or(""), exe_dir.string()) {}

  static std::string PrinterSetting(const fs::path& home) {
    std::string setting = Env("TALLYWIX_PRINTER").value_or("");
    return setting.empty() ? "file:" + (home / "printer.txt").string() : setting;
  }

  tw::Disk disk;
  tw::Clock clock;
  std::unique_ptr<tw::Printer> printer;
  tw::ExecProgramStart program_start;
};

int RunHeadlessProgram(Platform& platform, const fs::path& home, const Options& options) {
  std::optional<std::string> text = ReadKeyFile(*options.keys_file);
  if (!text) {
    std::cerr << "tallywix: cannot read the key file " << *options.keys_file << "\n";
    return 2;
  }
  tw::KeyScript script;
  try {
    script = tw::ParseKeyNotation(*text);
  } catch (const tw::UsageError& e) {
    std::cerr << "tallywix: " << *options.keys_file << ": " << e.what() << "\n";
    return 2;
  }
  tw::HeadlessConsole console({}, std::getenv("TALLYWIX_MONO") &&
                                      std::string(std::getenv("TALLYWIX_MONO")) == "1");
  tw::QueueKeyScript(console, script);
  console.set_on_dump([&](const tw::HeadlessConsole& c) {
    tw::WriteShownPage(std::cout, c.screen(), options.attrs);
  });
  tw::Session session(console, *platform.printer, platform.clock, platform.program_start,
                      platform.disk, home.string());
  try {
    tw::RunProgram(session);
  } catch (const tw::KeysExhausted&) {
    tw::WriteShownPage(std::cout, console.screen(), options.attrs);
    return 3;
  }
  return 0;
}

int RunInteractive(Platform& platform, const fs::path& home) {
#ifndef TALLYWIX_HAS_TERMINAL
  (void)platform;
  (void)home;
  std::cerr << "tallywix: the terminal is not built yet\n";
  return 2;
#else
  tw::TerminalConsole console;
  tw::Session session(console, *platform.printer, platform.clock, platform.program_start,
                      platform.disk, home.string());
  tw::RunProgram(session);
  return 0;
#endif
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
  // Relative drive and printer paths were resolved against start_dir.
  Platform platform(home.path, start_dir, ExecutableDir(argv[0]));
  if (chdir(home.path.c_str()) != 0) {
    std::cerr << "tallywix: cannot change into " << home.path << "\n";
    return 2;
  }
  setenv("TALLYWIX_HOME", home.path.c_str(), 1);

  if (options.keys_file) return RunHeadlessProgram(platform, home.path, options);
  return RunInteractive(platform, home.path);
}
