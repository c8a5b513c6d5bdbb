#pragma once
// Error codes of the system. A failing device or file operation raises one of
// these; the shell's error handler decides, by code and place, what follows.

#include <stdexcept>
#include <string>

namespace tw {

namespace err {
inline constexpr int kIllegalArgument = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kIndexOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kOutOfTextSpace = 14;
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kDeviceFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kBadFileNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIo = 57;
inline constexpr int kFileExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kWriteProtected = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kMediaError = 72;
}  // namespace err

// Raised by a failing operation. Carries the code and, for messages outside
// the screens (the dump command), what was being done.
class DeviceError : public std::runtime_error {
 public:
  DeviceError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

[[noreturn]] inline void RaiseError(int code, const std::string& what = {}) {
  throw DeviceError(code, what.empty() ? "error " + std::to_string(code) : what);
}

}  // namespace tw
