#include "cli/Options.h"

#include "text/ExitStatus.h"

namespace tw {
namespace {

int Mistake(std::ostream& err, const CommandText& command, const std::string& what) {
  err << command.name << ": " << what << "\n" << command.usage;
  return exit_status::kUsage;
}

}  // namespace

std::optional<int> ParseOptions(const std::vector<std::string>& args, Options& options,
                                std::ostream& out, std::ostream& err, const CommandText& command) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      out << command.usage;
      return exit_status::kEnded;
    }
    if (arg == "--version") {
      out << command.name << " " << TALLYWIX_VERSION << "\n";
      return exit_status::kEnded;
    }
    if (arg == "--attrs") {
      options.attrs = true;
    } else if (arg == "--keys") {
      if (i + 1 >= args.size()) return Mistake(err, command, "--keys needs a file");
      options.keys_file = args[++i];
    } else if (arg.size() > 1 && arg[0] == '-' && !options.dir) {
      return Mistake(err, command, "unknown option " + arg);
    } else if (!options.dir) {
      options.dir = arg;
      if (i + 1 < args.size()) return Mistake(err, command, "options go before DIR");
    }
  }
  if (options.attrs && !options.keys_file) return Mistake(err, command, "--attrs goes with --keys");
  return std::nullopt;
}

}  // namespace tw
