#include "store/ReadWindow.h"

#include <sys/stat.h>

#include <algorithm>
#include <new>

#include "store/ErrnoMapping.h"

namespace tw {

bool ReadWindow::Fill(std::size_t offset) {
  if (!room_) {
    // Uninitialised: the read fills what the file holds.
    room_.reset(new (std::nothrow) std::uint8_t[span()]);
    if (!room_) return false;
  }
  held_ = false;
  // The file's size bounds the read, so that one read fills the window
  // (none for a window past the end).
  struct stat info;
  if (int error = calls_.FStat(fd_, &info); error < 0)
    RaiseSystemError(-error, "cannot read " + name_);
  const std::size_t start = offset - offset % kStretchBytes;
  const auto size = static_cast<std::size_t>(info.st_size);
  const std::size_t wanted = size > start ? std::min(size - start, span()) : 0;
  std::size_t done = 0;
  while (done < wanted) {
    ssize_t n =
        calls_.PRead(fd_, room_.get() + done, wanted - done, static_cast<off_t>(start + done));
    if (n < 0) RaiseSystemError(static_cast<int>(-n), "cannot read " + name_);
    if (n == 0) break;  // the file ended sooner
    done += static_cast<std::size_t>(n);
  }
  start_ = start;
  filled_ = done;
  held_ = true;
  return true;
}

void ReadWindow::CopyNearTheEnd(std::size_t at, std::uint8_t* bytes) const {
  const std::size_t held = at < filled_ ? std::min(filled_ - at, length_) : 0;
  if (held) std::memcpy(bytes, room_.get() + at, held);
  std::memset(bytes + held, 0, length_ - held);
}

void ReadWindow::Wrote(std::size_t offset, const std::uint8_t* bytes) {
  if (!held_) return;
  // The written bytes the window spans, as offsets in the window.
  const std::size_t end = offset + length_;
  const std::size_t from = std::max(offset, start_);
  const std::size_t to = std::min(end, start_ + span());
  if (from >= to) return;
  const std::size_t lo = from - start_, hi = to - start_;
  if (lo > filled_) std::memset(room_.get() + filled_, 0, lo - filled_);
  std::memcpy(room_.get() + lo, bytes + (from - offset), hi - lo);
  filled_ = std::max(filled_, hi);
}

}  // namespace tw
