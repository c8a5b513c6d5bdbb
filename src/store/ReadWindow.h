#pragma once
// A window of a random file kept in memory, from which the reads of an
// entry file's entries are served: a stretch of the file from a multiple of
// the stretch's size, and one record more, so that every record starting in
// the stretch lies whole in it. A read outside it refills it with one read
// of the disk; a scan, forwards or backwards, reads each stretch of the file
// once, in little memory, however large the file. Records past the end of
// the file read as zeros, as from the disk.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "records/Records.h"
#include "store/SystemCalls.h"

namespace tw {

class ReadWindow {
 public:
  // The size of the stretch: small enough that the window stays in the
  // processor's cache and takes few pages, large enough that a scan makes
  // few reads of the disk.
  static constexpr std::size_t kStretchBytes = 64 * 1024;

  // `calls` and `fd` outlive the window; `name` is the file's name in errors.
  ReadWindow(SystemCalls& calls, int fd, int record_length, const std::string& name)
      : calls_(calls), fd_(fd), length_(static_cast<std::size_t>(record_length)), name_(name) {}

  // Copies the record at byte `offset` to `bytes`, refilling the window
  // first when it does not hold the record. A failing read of the disk
  // raises its error here, and the next read tries again. False, with
  // nothing read, when there is no memory for the window.
  bool Read(std::size_t offset, std::uint8_t* bytes) {
    if (!Holds(offset)) [[unlikely]] {
      if (!Fill(offset)) return false;
    }
    const std::size_t at = offset - start_;
    if (at + length_ <= filled_) [[likely]] {
      // An entry, the read nearly every scan makes, is copied at a length
      // the compiler knows.
      if (length_ == kEntryRecordLength)
        std::memcpy(bytes, room_.get() + at, kEntryRecordLength);
      else
        std::memcpy(bytes, room_.get() + at, length_);
      return true;
    }
    CopyNearTheEnd(at, bytes);
    return true;
  }

  // A record the file took at byte `offset`: the part of it the window spans
  // changes with it. A record past the end makes the file longer, with zeros
  // in any gap, as the disk does.
  void Wrote(std::size_t offset, const std::uint8_t* bytes);

  // The file changed in a way the window cannot follow (a write that failed
  // part way, a truncate): the next read refills it from the disk.
  void Forget() { held_ = false; }

 private:
  bool Holds(std::size_t offset) const {
    return held_ && offset >= start_ && offset - start_ < kStretchBytes;
  }
  // Reads the stretch that holds `offset`; false when there is no room.
  bool Fill(std::size_t offset);
  // A record the file ends in or past: its bytes there, zeros after.
  void CopyNearTheEnd(std::size_t at, std::uint8_t* bytes) const;
  std::size_t span() const { return kStretchBytes + length_; }

  SystemCalls& calls_;
  int fd_;
  std::size_t length_;
  std::string name_;
  std::unique_ptr<std::uint8_t[]> room_;  // span() bytes, taken at the first fill
  bool held_ = false;
  std::size_t start_ = 0;   // the byte of the file the window begins at
  std::size_t filled_ = 0;  // the bytes of the file it holds from there
};

}  // namespace tw
