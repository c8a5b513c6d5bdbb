#pragma once
// A headless run: the program body on a virtual screen fed from a key file,
// with the outcome as the exit status.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "console/HeadlessConsole.h"

namespace tw {

namespace exit_status {
inline constexpr int kEnded = 0;    // the program ended itself
inline constexpr int kUsage = 2;    // a bad command line or key file
inline constexpr int kKeysOut = 3;  // the keys ran out while it waited
}  // namespace exit_status

struct HeadlessOptions {
  bool attrs = false;       // --attrs: pages carry their colours too
  bool monochrome = false;  // the console reports a monochrome display
};

// Parses the keys, then runs `body` on a headless console holding them.
// {Dump} writes the shown page to `out`; keys running out while the program
// waits write the shown page and give 3; `body` returning gives 0 with
// nothing more written; a mistake in the keys (or a UsageError out of
// `body`) is written to `err` and gives 2. Other exceptions pass through.
int RunHeadless(std::string_view key_text, const HeadlessOptions& options, std::ostream& out,
                std::ostream& err, const std::function<void(HeadlessConsole&)>& body);

// The text of a key file, "-" being standard input. Raises UsageError,
// naming the file, when it cannot be read.
std::string ReadKeyFile(const std::string& path);

}  // namespace tw
