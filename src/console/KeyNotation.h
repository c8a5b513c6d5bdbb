#pragma once
// The key notation of headless runs. A key file is UTF-8 text in which each
// character is one key (one outside ASCII is the key of its code-page-437
// code) and line ends are ignored. Braces name keys: {Enter} {Esc} {Tab}
// {Bksp}, the extended {Up} {Down} {Left} {Right} {PgUp} {PgDn} {Home} {End}
// {Ins} {Del} {F1}..{F10}, {#N} the ordinary key of code N (0-255), {{ a
// literal "{", and {Dump}, which prints the shown page instead of pressing a
// key.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/Console.h"

namespace tw {

class HeadlessConsole;

// A mistake in the command line or its key file: the run ends with a
// message and exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One step of a key script: a key, or a request to print the shown page.
struct KeyScriptEntry {
  Key key;
  bool dump = false;
  bool operator==(const KeyScriptEntry&) const = default;
};

using KeyScript = std::vector<KeyScriptEntry>;

// Raises UsageError naming the line and column (1-based, in characters) of
// the first mistake: an unknown name, an unclosed brace, a code above 255, a
// character without a code-page-437 code, or bytes that are not UTF-8.
KeyScript ParseKeyNotation(std::string_view utf8);

// Queues the script on the console, keys and dump requests in order.
void QueueKeyScript(HeadlessConsole& console, const KeyScript& script);

// What of the console's script is not read yet: the keys and dump requests
// QueueKeyScript queued and ReadKey has not reached.
KeyScript PendingKeyScript(const HeadlessConsole& console);

// The script in key notation, one line; ParseKeyNotation reads it back as
// it was. Printable ASCII stands for itself ("{" as "{{"), named keys by
// their names, every other code as {#N}.
std::string FormatKeyNotation(const KeyScript& script);

}  // namespace tw
