#pragma once
// What the terminal console is told by the environment, as plain values; the
// command line reads them.

#include <string>

namespace tw {

struct TerminalSettings {
  bool no_color = false;    // NO_COLOR set to anything non-empty
  bool monochrome = false;  // TALLYWIX_MONO=1
  bool sound = true;        // TALLYWIX_SOUND is not "off"
  std::string term;         // TERM, the terminal type ("" when unset)
};

}  // namespace tw
