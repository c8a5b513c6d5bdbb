#include "store/DiskFile.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "store/ErrnoMapping.h"
#include "store/ReadWindow.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

class DiskFile : public RandomFile {
 public:
  DiskFile(std::shared_ptr<SystemCalls> calls, int fd, std::string name, int record_length,
           Reads reads, bool read_only)
      : calls_(std::move(calls)),
        fd_(fd),
        name_(std::move(name)),
        length_(record_length),
        read_only_(read_only) {
    if (reads == Reads::kEntriesFromMemory)
      window_ = std::make_unique<ReadWindow>(*calls_, fd_, length_, name_);
  }
  ~DiskFile() override { calls_->Close(fd_); }  // nothing is pending: writes are unbuffered

  void Read(int record, std::uint8_t* bytes) override {
    off_t offset = OffsetOf(record);
    if (record > 1 && window_) {
      if (window_->Read(static_cast<std::size_t>(offset), bytes)) return;
      window_.reset();  // short of memory: the disk serves every read
    }
    ReadDisk(offset, bytes);
  }

  // Out of line: a read from the window saves and restores no more than it
  // needs.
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
        // what the disk holds.
        if (window_) window_->Forget();
        RaiseSystemError(static_cast<int>(-n), "cannot write " + name_);
      }
      done += static_cast<int>(n);
    }
    if (window_) window_->Wrote(static_cast<std::size_t>(offset), bytes);
  }

  void Sync() override {
    if (int error = calls_->FSync(fd_); error < 0)
      RaiseSystemError(-error, "cannot write " + name_);
  }

  void Truncate(std::int64_t length) override {
    RefuseIfReadOnly();
    // The window no longer matches the file, whatever the truncate did.
    if (window_) window_->Forget();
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

  std::shared_ptr<SystemCalls> calls_;
  int fd_;
  std::string name_;
  int length_;
  bool read_only_;
  std::unique_ptr<ReadWindow> window_;  // the entries' reads; none: the disk's
};

// Only a regular file holds records: anything else at the name (a pipe, a
// device, a link) is as bad a name for a data file as a directory is.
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
  // Never waits on a pipe or a device standing at a data file's name, and
  // never follows a link there: a save would write into the file behind it
  // while a sort put a file of its own in the link's place. A linked
  // directory is followed as any directory is.
  int flags = (read_only ? O_RDONLY : O_RDWR | O_CREAT) | O_NONBLOCK | O_NOFOLLOW;
  int fd = calls->Open(path.string(), flags, 0666);
  if (fd == -ELOOP) RaiseError(err::kBadFileName, shown_name + " is a link, not a regular file");
  if (fd < 0) RaiseSystemError(-fd, "cannot open " + shown_name);
  RequireRegularFile(*calls, fd, shown_name);
  return std::make_unique<DiskFile>(std::move(calls), fd, shown_name, record_length, reads,
                                    read_only);
}

}  // namespace tw
