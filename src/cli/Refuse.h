#pragma once
// A run that cannot start: the reason on standard error, and the status.

#include <iostream>

#include "text/ExitStatus.h"

namespace tw {

template <typename... Parts>
int RefuseWith(int status, const Parts&... why) {
  std::cerr << "tallywix: ";
  (std::cerr << ... << why) << "\n";
  return status;
}

template <typename... Parts>
int Refuse(const Parts&... why) {
  return RefuseWith(exit_status::kUsage, why...);
}

}  // namespace tw
