/*
 * Turns the words after "export" into export options, runs the export on the data directory found
 * and prints its report lines. The words are judged first, then the directory is resolved, so a
 * mistake in either ends the run before the export starts.
 */
#include "cli/ExportCommand.h"

#include <optional>

#include "cli/Home.h"
#include "cli/OptionValue.h"
#include "export/Export.h"
#include "text/ErrorCode.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

constexpr const char* kUsage = "usage: tallywix export [--journal FILE] [--csv DIR] [DIR]";

struct ExportArguments {
  std::optional<std::string> journal;
  std::optional<std::string> csv_dir;
  std::optional<std::string> dir;
};

std::optional<ExportArguments> ParseArguments(const std::vector<std::string>& args) {
  ExportArguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (auto journal = OptionValue(args, i, "--journal")) {
      // An empty value or a second --journal refuses the command line; the last one does not win.
      if (journal->empty() || parsed.journal) return std::nullopt;
      parsed.journal = journal;
    } else if (auto csv = OptionValue(args, i, "--csv")) {
      if (csv->empty() || parsed.csv_dir) return std::nullopt;
      parsed.csv_dir = csv;
    } else if (args[i].starts_with("--") || parsed.dir) {
      // A second plain word ends here too, as there is room for one DIR.
      return std::nullopt;
    } else {
      parsed.dir = args[i];
    }
  }
  return parsed;
}

}  // namespace

int RunExport(const std::vector<std::string>& args, const Settings& settings,
              const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err) {
  std::optional<ExportArguments> parsed = ParseArguments(args);
  if (!parsed) {
    err << kUsage << "\n";
    return exit_status::kUsage;
  }
  HomeResult home = ResolveHome(parsed->dir, settings, start_dir);
  if (home.path.empty()) {
    err << "tallywix export: " << home.error << "\n";
    return exit_status::kUsage;
  }
  ExportOptions options;
  // Joining with an absolute path drops start_dir: "/tmp/j" stays as it is, while "j" lands under
  // start_dir.
  if (parsed->journal) options.journal = start_dir / *parsed->journal;
  if (parsed->csv_dir) options.csv_dir = start_dir / *parsed->csv_dir;
  try {
    // The export has finished before the first line is printed, so one that raises DeviceError
    // leaves `out` empty.
    for (const std::string& line : ReportLines(ExportDataSet(home.path, options)))
      out << line << "\n";
  } catch (const DeviceError& error) {
    err << "tallywix export: " << error.what() << "\n";
    return exit_status::kFileUnread;
  }
  return exit_status::kEnded;
}

}  // namespace tw
