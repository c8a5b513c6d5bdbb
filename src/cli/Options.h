#pragma once
// The options of an interactive or headless run: [--keys FILE] [--attrs] [DIR],
// options in any order before DIR. Both programs of the pair take them.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct Options {
  std::optional<std::string> keys_file;  // --keys FILE: a headless run
  bool attrs = false;                    // --attrs: headless pages with their colours
  std::optional<std::string> dir;        // DIR, the data directory
};

// A program's name in its messages and --version, and its usage text.
struct CommandText {
  std::string_view name;
  std::string_view usage;
};

inline constexpr CommandText kTallywixCommand{
    "tallywix",
    "usage: tallywix [--keys FILE] [--attrs] [DIR]\n"
    "       tallywix dump [--record-length N] FILE...\n"
    "       tallywix export [--journal FILE] [--csv DIR] [DIR]\n"
    "       tallywix --help | --version\n"
    "\n"
    "DIR is the data directory (the current drive); by default $TALLYWIX_HOME,\n"
    "else $XDG_DATA_HOME/tallywix (~/.local/share/tallywix).\n"
    "--keys FILE runs without a terminal, reading keys from FILE (- for standard\n"
    "input) and printing the screen when they run out; --attrs adds the colours.\n"};

// Fills `options` from the words after the program's name. Returns the exit
// status when the run ends here: --help and --version write to `out`, a
// mistake is written to `err` with the usage.
std::optional<int> ParseOptions(const std::vector<std::string>& args, Options& options,
                                std::ostream& out, std::ostream& err,
                                const CommandText& command = kTallywixCommand);

}  // namespace tw
