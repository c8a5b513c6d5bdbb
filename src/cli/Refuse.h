#pragma once
// A run that cannot start, or ends with a message: the reason on standard
// error after the program's name.

#include <iostream>
#include <string_view>

#include "text/ExitStatus.h"

namespace tw {

template <typename... Parts>
void Tell(std::string_view program, const Parts&... why) {
  std::cerr << program << ": ";
  (std::cerr << ... << why) << "\n";
}

template <typename... Parts>
int Refuse(std::string_view program, const Parts&... why) {
  Tell(program, why...);
  return exit_status::kUsage;
}

}  // namespace tw
