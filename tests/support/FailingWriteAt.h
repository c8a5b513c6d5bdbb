#pragma once
// Real system calls, except that the first write at one byte offset fails,
// by default as a drive that is not ready (the handler's "DRIVE DOOR OPEN",
// retried after a key).

#include <cerrno>

#include "support/FaultySystemCalls.h"

namespace tw::test {

class FailingWriteAt : public tw::testing::FaultySystemCalls {
 public:
  explicit FailingWriteAt(off_t offset, int errno_value = ENXIO)
      : offset_(offset), errno_value_(errno_value) {}
  ssize_t PWrite(int fd, const void* bytes, std::size_t count, off_t offset) override {
    if (offset == offset_ && !failed_) {
      failed_ = true;
      return -errno_value_;
    }
    return FaultySystemCalls::PWrite(fd, bytes, count, offset);
  }

 private:
  off_t offset_;
  int errno_value_;
  bool failed_ = false;
};

}  // namespace tw::test
