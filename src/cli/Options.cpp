#include "cli/Options.h"

#include "text/ExitStatus.h"

namespace tw {
namespace {

constexpr const char* kUsage =
    "usage: tallywix [--keys FILE] [--attrs] [DIR]\n"
    "       tallywix dump [--record-length N] FILE...\n"
    "       tallywix backups [DIR]\n"
    "       tallywix --help | --version\n"
    "\n"
    "DIR is the data directory (the current drive); by default $TALLYWIX_HOME,\n"
    "else $XDG_DATA_HOME/tallywix (~/.local/share/tallywix).\n"
    "--keys FILE runs without a terminal, reading keys from FILE (- for standard\n"
    "input) and printing the screen when they run out; --attrs adds the colours.\n";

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
