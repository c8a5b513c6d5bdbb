#pragma once
// A run that cannot start: the reason on standard error, and the status.

#include <iostream>

#include "text/ExitStatus.h"

namespace tw {

template <typename... Parts>
int Refuse(const Parts&... why) {
  std::cerr << "tallywix: ";
  (std::cerr << ... << why) << "\n";
  return exit_status::kUsage;
}

}  // namespace tw
