#pragma once
// Starting the other program of the pair in place of this one: tallywix
// starts its companion plot510, and plot510 hands back to tallywix.

#include <string>

#include "console/Console.h"

namespace tw {

class ProgramStart {
 public:
  virtual ~ProgramStart() = default;
  // Finds the other program; not found raises 53 before the terminal is
  // given up. Then releases the console and replaces this process, with
  // TALLYWIX_HOME set to `home`. Returns only by raising.
  virtual void StartCompanion(Console& console, const std::string& home) = 0;
};

}  // namespace tw
