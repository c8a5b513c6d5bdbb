#pragma once
// The error code a step raises, 0 when it raises none.

#include <functional>

#include "text/ErrorCode.h"

namespace tw::testing {

inline int ErrorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const DeviceError& e) {
    return e.code();
  }
  return 0;
}

}  // namespace tw::testing
