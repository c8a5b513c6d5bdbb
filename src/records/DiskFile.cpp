#include "records/DiskFile.h"

#include <fcntl.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>

#include "records/ErrnoMapping.h"
#include "records/Records.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

// The room for a file's copy: mapped memory of its own, so that the pages
// the copy fills can be made in one go. It lies on a huge page's bounds, and
// for a large file asks for one: a single huge page is made and zeroed far
// faster than the hundreds of small pages such a copy fills, while a small
// file keeps the few small pages it needs.
constexpr std::size_t kHugePage = 2 * 1024 * 1024;
constexpr std::size_t kRoomBytes = kHugePage;
constexpr std::int64_t kHugePageFrom = kHugePage / 4;
static_assert(kMaxCopiedFileBytes <= static_cast<std::int64_t>(kRoomBytes));

struct Unmap {
  void operator()(std::uint8_t* room) const { ::munmap(room, kRoomBytes); }
};
using RoomForCopy = std::unique_ptr<std::uint8_t[], Unmap>;

RoomForCopy CopyRoom(std::int64_t file_size) {
  // Twice the room is mapped so that an aligned room lies inside; the rest
  // is given back.
  void* mapped =
      ::mmap(nullptr, 2 * kRoomBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  auto start = reinterpret_cast<std::uintptr_t>(mapped);
  auto aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
  if (aligned > start) ::munmap(mapped, aligned - start);
  ::munmap(reinterpret_cast<void*>(aligned + kRoomBytes), start + kRoomBytes - aligned);
  auto* room = reinterpret_cast<std::uint8_t*>(aligned);
#ifdef MADV_HUGEPAGE
  if (file_size >= kHugePageFrom)
    ::madvise(room, kRoomBytes, MADV_HUGEPAGE);  // refused: small pages
#endif
  return RoomForCopy(room);
}

class DiskFile : public RandomFile {
 public:
  DiskFile(std::shared_ptr<SystemCalls> calls, int fd, std::string name, int record_length,
           Reads reads, bool read_only)
      : calls_(std::move(calls)),
        fd_(fd),
        name_(std::move(name)),
        length_(record_length),
        copy_(reads == Reads::kEntriesFromMemory ? Copy::kNotTaken : Copy::kNever),
        read_only_(read_only) {}
  ~DiskFile() override { calls_->Close(fd_); }  // nothing is pending: writes are unbuffered

  void Read(int record, std::uint8_t* bytes) override {
    off_t offset = OffsetOf(record);
    if (record > 1 && CopyHeld()) {
      ReadCopy(static_cast<std::size_t>(offset), bytes);
      return;
    }
    ReadDisk(offset, bytes);
  }

  // Out of line, as the taking of the copy: a read from the copy saves and
  // restores no more than it needs.
  [[gnu::noinline]] void ReadDisk(off_t offset, std::uint8_t* bytes) {
    int done = 0;
    while (done < length_) {
      ssize_t n = calls_->PRead(fd_, bytes + done, length_ - done, offset + done);
      if (n < 0) RaiseSystemError(static_cast<int>(-n), "cannot read " + name_);
      if (n == 0) break;  // the end of the file: the rest reads as zeros
      done += static_cast<int>(n);
    }
    std::memset(bytes + done, 0, length_ - done);
  }

  void Write(int record, const std::uint8_t* bytes) override {
    RefuseIfReadOnly();
    off_t offset = OffsetOf(record);
    int done = 0;
    while (done < length_) {
      ssize_t n = calls_->PWrite(fd_, bytes + done, length_ - done, offset + done);
      if (n == 0) n = -ENOSPC;  // no progress: the device takes no more
      if (n < 0) {
        // Part of the record may have reached the disk: the next read takes
        // a fresh copy of what the disk holds.
        DropCopy(Copy::kNotTaken);
        RaiseSystemError(static_cast<int>(-n), "cannot write " + name_);
      }
      done += static_cast<int>(n);
    }
    if (copy_ == Copy::kHeld) WriteCopy(offset, bytes);
  }

  void Sync() override {
    if (int error = calls_->FSync(fd_); error < 0)
      RaiseSystemError(-error, "cannot write " + name_);
  }

  void Truncate(std::int64_t length) override {
    RefuseIfReadOnly();
    // The copy no longer matches the file, whatever the truncate did.
    DropCopy(Copy::kNotTaken);
    if (int error = calls_->FTruncate(fd_, static_cast<off_t>(length)); error < 0)
      RaiseSystemError(-error, "cannot write " + name_);
  }

  int record_length() const override { return length_; }
  bool read_only() const override { return read_only_; }

  std::int64_t size_in_bytes() override {
    struct stat info;
    if (int error = calls_->FStat(fd_, &info); error < 0)
      RaiseSystemError(-error, "cannot read " + name_);
    return info.st_size;
  }

 private:
  // kNever: reads go to the disk. kNotTaken: the copy is taken at the next
  // read of an entry. kTooLarge: the file does not fit; reads go to the disk.
  enum class Copy { kNever, kNotTaken, kHeld, kTooLarge };

  // A file opened for reading only is on a disk that takes no writes.
  void RefuseIfReadOnly() const {
    if (read_only_) RaiseError(err::kWriteProtected, "cannot write " + name_ + ": read only");
  }

  off_t OffsetOf(int record) const {
    if (record < 1 || record > kMaxRecordNumber) [[unlikely]]
      RaiseBadRecordNumber(record);
    return static_cast<off_t>(record - 1) * length_;
  }

  // Out of line: the checks of every read stay small.
  [[noreturn, gnu::noinline, gnu::cold]] void RaiseBadRecordNumber(int record) const {
    RaiseError(err::kBadRecordNumber,
               "bad record number " + std::to_string(record) + " in " + name_);
  }

  // Takes the copy when it is due; true when reads come from it.
  bool CopyHeld() {
    if (copy_ == Copy::kNotTaken) TakeCopy();
    return copy_ == Copy::kHeld;
  }

  // Reads the whole file in one go. A failing read raises its error here,
  // at the read that needed the copy, and the next read tries again. The
  // room is taken at its largest once, uninitialised: only the pages the
  // file fills are ever touched, and appends never move the copy.
  [[gnu::noinline]] void TakeCopy() {
    std::int64_t size = size_in_bytes();
    if (size > kMaxCopiedFileBytes) {
      copy_ = Copy::kTooLarge;
      return;
    }
    if (!bytes_) bytes_ = CopyRoom(size);
    if (!bytes_) {
      copy_ = Copy::kTooLarge;  // short of memory: the disk serves every read
      return;
    }
    // The pages the file fills are made at once: the read faulting them in
    // one at a time doubles its time. Should the kernel not do it, the read
    // still does.
#ifdef MADV_POPULATE_WRITE
    if (size > 0) ::madvise(bytes_.get(), static_cast<std::size_t>(size), MADV_POPULATE_WRITE);
#endif
    std::size_t done = 0;
    while (done < static_cast<std::size_t>(size)) {
      ssize_t n = calls_->PRead(fd_, bytes_.get() + done, static_cast<std::size_t>(size) - done,
                                static_cast<off_t>(done));
      if (n < 0) {
        DropCopy(Copy::kNotTaken);
        RaiseSystemError(static_cast<int>(-n), "cannot read " + name_);
      }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    held_ = done;
    copy_ = Copy::kHeld;
  }

  void ReadCopy(std::size_t start, std::uint8_t* bytes) const {
    // An entry, the read nearly every scan makes, is copied at a length the
    // compiler knows.
    if (length_ == kEntryRecordLength && start + kEntryRecordLength <= held_) {
      std::memcpy(bytes, bytes_.get() + start, kEntryRecordLength);
      return;
    }
    std::size_t held = start < held_ ? std::min(held_ - start, std::size_t(length_)) : 0;
    if (held) std::memcpy(bytes, bytes_.get() + start, held);
    if (held < std::size_t(length_)) std::memset(bytes + held, 0, length_ - held);
  }

  // A record written past the end makes the file longer, with zeros in any
  // gap, as the disk does.
  void WriteCopy(off_t offset, const std::uint8_t* bytes) {
    std::size_t start = static_cast<std::size_t>(offset);
    std::size_t end = start + static_cast<std::size_t>(length_);
    if (static_cast<std::int64_t>(end) > kMaxCopiedFileBytes) {
      DropCopy(Copy::kTooLarge);
      return;
    }
    if (start > held_) std::memset(bytes_.get() + held_, 0, start - held_);
    std::memcpy(bytes_.get() + start, bytes, length_);
    held_ = std::max(held_, end);
  }

  void DropCopy(Copy next) {
    if (copy_ == Copy::kNever) return;
    copy_ = next;
    bytes_.reset();
    held_ = 0;
  }

  std::shared_ptr<SystemCalls> calls_;
  int fd_;
  std::string name_;
  int length_;
  Copy copy_;
  RoomForCopy bytes_;     // room for the copy
  std::size_t held_ = 0;  // the bytes of the file it holds
  bool read_only_;
};

// Only a regular file holds records: anything else at the name is as bad a
// name for a data file as a directory is.
void RequireRegularFile(SystemCalls& calls, int fd, const std::string& shown_name) {
  struct stat info;
  int error = calls.FStat(fd, &info);
  if (error == 0 && S_ISREG(info.st_mode)) return;
  calls.Close(fd);
  if (error < 0) RaiseSystemError(-error, "cannot open " + shown_name);
  RaiseError(err::kBadFileName, shown_name + " is not a regular file");
}

}  // namespace

std::unique_ptr<RandomFile> OpenDiskFile(std::shared_ptr<SystemCalls> calls,
                                         const std::filesystem::path& path,
                                         const std::string& shown_name, int record_length,
                                         bool read_only, Reads reads) {
  if (record_length < 1 || record_length > 32767)
    RaiseError(err::kIllegalArgument, "bad record length for " + shown_name);
  // Never waits on a pipe or a device standing at a data file's name.
  int flags = (read_only ? O_RDONLY : O_RDWR | O_CREAT) | O_NONBLOCK;
  int fd = calls->Open(path.string(), flags, 0666);
  if (fd < 0) RaiseSystemError(-fd, "cannot open " + shown_name);
  RequireRegularFile(*calls, fd, shown_name);
  return std::make_unique<DiskFile>(std::move(calls), fd, shown_name, record_length, reads,
                                    read_only);
}

}  // namespace tw
