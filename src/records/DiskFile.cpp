#include "records/DiskFile.h"

#include <fcntl.h>

#include <cstring>

#include "records/ErrnoMapping.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

class DiskFile : public RandomFile {
 public:
  DiskFile(std::shared_ptr<SystemCalls> calls, int fd, std::string name, int record_length,
           bool read_only)
      : calls_(std::move(calls)),
        fd_(fd),
        name_(std::move(name)),
        length_(record_length),
        read_only_(read_only) {}
  ~DiskFile() override { calls_->Close(fd_); }  // nothing is pending: writes are unbuffered

  void Read(int record, std::uint8_t* bytes) override {
    off_t offset = OffsetOf(record);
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
      if (n < 0) RaiseSystemError(static_cast<int>(-n), "cannot write " + name_);
      done += static_cast<int>(n);
    }
  }

  void Sync() override {
    if (int error = calls_->FSync(fd_); error < 0)
      RaiseSystemError(-error, "cannot write " + name_);
  }

  void Truncate(std::int64_t length) override {
    RefuseIfReadOnly();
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
    if (record < 1 || record > kMaxRecordNumber)
      RaiseError(err::kBadRecordNumber,
                 "bad record number " + std::to_string(record) + " in " + name_);
    return static_cast<off_t>(record - 1) * length_;
  }

  std::shared_ptr<SystemCalls> calls_;
  int fd_;
  std::string name_;
  int length_;
  bool read_only_;
};

}  // namespace

std::unique_ptr<RandomFile> OpenDiskFile(std::shared_ptr<SystemCalls> calls,
                                         const std::filesystem::path& path,
                                         const std::string& shown_name, int record_length,
                                         bool read_only) {
  if (record_length < 1 || record_length > 32767)
    RaiseError(err::kIllegalArgument, "bad record length for " + shown_name);
  int fd = calls->Open(path.string(), read_only ? O_RDONLY : O_RDWR | O_CREAT, 0666);
  if (fd < 0) RaiseSystemError(-fd, "cannot open " + shown_name);
  return std::make_unique<DiskFile>(std::move(calls), fd, shown_name, record_length, read_only);
}

}  // namespace tw
