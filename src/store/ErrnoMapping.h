#pragma once
// The one translation of system errors into the system's error codes.

#include <string>

namespace tw {

// The error code (ErrorCode.h) that names the condition of an errno value.
int ErrorCodeForErrno(int errno_value);

// Raises the error code of `errno_value`; `doing` says what failed
// ("cannot open check1.dat"), the system's wording of the errno follows.
[[noreturn]] void RaiseSystemError(int errno_value, const std::string& doing);

}  // namespace tw
