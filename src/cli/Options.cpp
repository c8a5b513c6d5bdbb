#include "cli/Options.h"

#include "text/ExitStatus.h"

namespace tw {
namespace {

// The manual page tallywix(1) says the same at length.
constexpr const char* kUsage =
    "usage: tallywix [--keys FILE] [--attrs] [DIR]\n"
    "       tallywix dump [--record-length 20|46] FILE...\n"
    "       tallywix --help | --version\n"
    "\n"
    "DIR is the data directory (the current drive) and must exist; by default\n"
    "$TALLYWIX_HOME, else $XDG_DATA_HOME/tallywix (~/.local/share/tallywix). A\n"
    "first run makes the default directory, holding new data files.\n"
    "--keys FILE runs without a terminal, reading keys from FILE (- for standard\n"
    "input) and printing the screen when they run out; --attrs adds the colours.\n"
    "Keys: each character is one key; {Enter} {Esc} {Tab} {Bksp} {Up} {Down}\n"
    "{Left} {Right} {PgUp} {PgDn} {Home} {End} {Ins} {Del} {F1}..{F10} name keys,\n"
    "{#N} is the key of code N, {{ a brace, {Dump} prints the screen.\n"
    "dump prints data files as CSV.\n"
    "\n"
    "Environment: TALLYWIX_HOME, TALLYWIX_DRIVE_A..TALLYWIX_DRIVE_D (the drive\n"
    "letters), TALLYWIX_PRINTER (file:PATH, lp, lp:QUEUE), TALLYWIX_TODAY\n"
    "(MM-DD-YYYY), TALLYWIX_COMPANION, TALLYWIX_MONO=1, TALLYWIX_SOUND=off,\n"
    "NO_COLOR.\n"
    "Exit status: 0 ended, 1 a file dump could not read, 2 a usage error or\n"
    "nowhere to run, 3 the keys ran out. See tallywix(1).\n";

int Mistake(std::ostream& err, const std::string& what) {
  err << "tallywix: " << what << "\n" << kUsage;
  return exit_status::kUsage;
}

}  // namespace

std::optional<int> ParseOptions(const std::vector<std::string>& args, Options& options,
                                std::ostream& out, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      out << kUsage;
      return exit_status::kEnded;
    }
    if (arg == "--version") {
      out << "tallywix " << TALLYWIX_VERSION << "\n";
      return exit_status::kEnded;
    }
    if (arg == "--attrs") {
      options.attrs = true;
    } else if (arg == "--keys") {
      if (i + 1 >= args.size()) return Mistake(err, "--keys needs a file");
      options.keys_file = args[++i];
    } else if (arg.size() > 1 && arg[0] == '-' && !options.dir) {
      return Mistake(err, "unknown option " + arg);
    } else if (!options.dir) {
      options.dir = arg;
      if (i + 1 < args.size()) return Mistake(err, "options go before DIR");
    }
  }
  if (options.attrs && !options.keys_file) return Mistake(err, "--attrs goes with --keys");
  return std::nullopt;
}

}  // namespace tw
