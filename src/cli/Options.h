#pragma once
// The options of an interactive or headless run: [--keys FILE] [--attrs] [DIR],
// options in any order before DIR.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tw {

struct Options {
  std::optional<std::string> keys_file;  // --keys FILE: a headless run
  bool attrs = false;                    // --attrs: headless pages with their colours
  std::optional<std::string> dir;        // DIR, the data directory
};

// Fills `options` from the words after the program's name. Returns the exit
// status when the run ends here: --help and --version write to `out`, a
// mistake is written to `err` with the usage.
std::optional<int> ParseOptions(const std::vector<std::string>& args, Options& options,
                                std::ostream& out, std::ostream& err);

}  // namespace tw
