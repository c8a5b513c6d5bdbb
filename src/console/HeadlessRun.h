#pragma once
// A headless run: the program body on a virtual screen fed from a key file,
// with the outcome as the exit status.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "console/CompanionStart.h"
#include "console/HeadlessConsole.h"
#include "text/ExitStatus.h"

namespace tw {

struct HeadlessOptions {
  bool attrs = false;                // --attrs: pages carry their colours too
  bool monochrome = false;           // the console reports a monochrome display
  std::string program = "tallywix";  // the name before a mistake's message
};

// Parses the keys, then runs `body` on a headless console holding them.
// {Dump} writes the shown page to `out`; keys running out while the program
// waits write the shown page and give kKeysOut; `body` returning gives kEnded
// with nothing more written; a mistake in the keys (or a UsageError out of
// `body`) is written to `err` and gives kUsage. Other exceptions pass through.
int RunHeadless(std::string_view key_text, const HeadlessOptions& options, std::ostream& out,
                std::ostream& err, const std::function<void(HeadlessConsole&)>& body);

// The text of a key file, "-" being standard input. Raises UsageError,
// naming the file, when it cannot be read.
std::string ReadKeyFile(const std::string& path);

// Names the key file a headless run handed on; the program started with it
// removes the file once it has read it.
inline constexpr const char* kHandedKeysVariable = "TALLYWIX_HANDED_KEYS";

// What a headless run hands to the program that takes its place: its unread
// keys in a new temporary key file given with --keys and in
// kHandedKeysVariable, and --attrs when its pages carry colours. A file that
// cannot be written raises 61 (disk full) or 57.
HandOn HeadlessHandOn(const HeadlessConsole& console, const HeadlessOptions& options);

}  // namespace tw
