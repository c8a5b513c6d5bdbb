#pragma once
// Starting the companion program in place of this one.

#include <string>

#include "console/Console.h"

namespace tw {

class ProgramStart {
 public:
  virtual ~ProgramStart() = default;
  // Finds the companion program (TALLYWIX_COMPANION, by default plot510
  // beside the executable, then on PATH); not found raises 53 before the
  // terminal is given up. Then releases the console and replaces this
  // process, with TALLYWIX_HOME set to `home`. Returns only by raising.
  virtual void StartCompanion(Console& console, const std::string& home) = 0;
};

}  // namespace tw
