#pragma once
// The companion program's own state: the checking account its graphs start
// from, and how its run ends when it cannot hand back to tallywix.

#include <string>

#include "text/ExitStatus.h"

namespace tw {

struct CompanionState {
  int account = 1;  // the checking account the graph form offers
  int exit_status = exit_status::kEnded;
  std::string exit_message;  // shown once the terminal is given back
};

}  // namespace tw
