#pragma once
// The real system calls, counting those that change what is on the disk
// (an open for writing, a write, a flush, a truncate, a rename, a deletion,
// a folder made or removed) and logging them with their paths; a flush
// only goes into the log. A plan makes
// a run of them fail with an errno, kills the process at one of them (as a
// power cut or a kill would stop it there), or makes the disk read-only.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/SystemCalls.h"
#include "support/FaultySystemCalls.h"

namespace tw::testing {

class ScriptedCalls : public SystemCalls {
 public:
  struct Logged {
    Call call;
    std::string path;  // of the file or folder the call worked on
  };

  // Counting starts again at 1 and the log is cleared.
  void Restart() {
    count_ = 0;
    log.clear();
  }
  // Changing calls `first` to `first + runs - 1` (counted from the last
  // Restart) fail with `errno_value`.
  void FailAt(int first, int errno_value, int runs = 1) {
    fail_first_ = first;
    fail_last_ = first + runs - 1;
    errno_ = errno_value;
  }
  // Every call of one kind fails with `errno_value` (kOpen: an open for
  // writing).
  void FailEvery(Call call, int errno_value) { every_ = {call, errno_value}; }
  // The process sends itself `signo` just before changing call `n`.
  void SignalAt(int n, int signo) {
    signal_at_ = n;
    signo_ = signo;
  }
  // Every changing call fails as on a write-protected disk.
  void set_read_only(bool read_only) { read_only_ = read_only; }
  int count() const { return count_; }

  std::vector<Logged> log;

  int Open(const std::string& path, int flags, mode_t mode) override {
    if ((flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0)
      if (int fault = Changing(Call::kOpen, path)) return fault;
    int fd = real_->Open(path, flags, mode);
    if (fd >= 0) paths_[fd] = path;
    return fd;
  }
  int Close(int fd) override {
    paths_.erase(fd);
    return real_->Close(fd);
  }
  ssize_t PRead(int fd, void* bytes, std::size_t count, off_t offset) override {
    return real_->PRead(fd, bytes, count, offset);
  }
  ssize_t PWrite(int fd, const void* bytes, std::size_t count, off_t offset) override {
    if (int fault = Changing(Call::kPWrite, paths_[fd])) return fault;
    return real_->PWrite(fd, bytes, count, offset);
  }
  // A flush is logged and counted but not passed on: what the files hold
  // is the same, and the tests stay quick on a real disk.
  int FSync(int fd) override { return Changing(Call::kFSync, paths_[fd]); }
  int FTruncate(int fd, off_t length) override {
    if (int fault = Changing(Call::kFTruncate, paths_[fd])) return fault;
    return real_->FTruncate(fd, length);
  }
  int FStat(int fd, struct stat* info) override { return real_->FStat(fd, info); }
  int Stat(const std::string& path, struct stat* info) override { return real_->Stat(path, info); }
  int Rename(const std::string& from, const std::string& to) override {
    if (int fault = Changing(Call::kRename, from)) return fault;
    return real_->Rename(from, to);
  }
  int Unlink(const std::string& path) override {
    if (int fault = Changing(Call::kUnlink, path)) return fault;
    return real_->Unlink(path);
  }
  int MakeDirectory(const std::string& path) override {
    if (int fault = Changing(Call::kMkdir, path)) return fault;
    return real_->MakeDirectory(path);
  }
  int RemoveDirectory(const std::string& path) override {
    if (int fault = Changing(Call::kRmdir, path)) return fault;
    return real_->RemoveDirectory(path);
  }
  // A directory is flushed through its own descriptor, so the script sees
  // the open and the flush as calls of their own.
  int SyncDirectory(const std::string& path) override {
    int fd = Open(path, O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) return fd;
    int result = FSync(fd);
    Close(fd);
    return result == -EINVAL ? 0 : result;
  }
  int ListDirectory(const std::string& path, std::vector<std::string>* names) override {
    return real_->ListDirectory(path, names);
  }
  // The calls relative to a directory count and log as their plain kinds,
  // with the paths they stand for.
  int OpenAt(int dir, const std::string& name, int flags, mode_t mode) override {
    const std::string path = PathAt(dir, name);
    if ((flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0)
      if (int fault = Changing(Call::kOpen, path)) return fault;
    int fd = real_->OpenAt(dir, name, flags, mode);
    if (fd >= 0) paths_[fd] = path;
    return fd;
  }
  int StatAt(int dir, const std::string& name, struct stat* info) override {
    return real_->StatAt(dir, name, info);
  }
  int UnlinkAt(int dir, const std::string& name, int flags) override {
    if (int fault =
            Changing(flags & AT_REMOVEDIR ? Call::kRmdir : Call::kUnlink, PathAt(dir, name)))
      return fault;
    return real_->UnlinkAt(dir, name, flags);
  }
  int RenameAt(int from_dir, const std::string& from, int to_dir, const std::string& to) override {
    if (int fault = Changing(Call::kRename, PathAt(from_dir, from))) return fault;
    return real_->RenameAt(from_dir, from, to_dir, to);
  }
  int MakeDirectoryAt(int dir, const std::string& name) override {
    if (int fault = Changing(Call::kMkdir, PathAt(dir, name))) return fault;
    return real_->MakeDirectoryAt(dir, name);
  }
  int ListDirectoryAt(int dir, std::vector<std::string>* names) override {
    return real_->ListDirectoryAt(dir, names);
  }

 private:
  std::string PathAt(int dir, const std::string& name) const { return PathIn(paths_, dir, name); }
  // The negated errno the call fails with, or 0 when it goes ahead.
  int Changing(Call call, const std::string& path) {
    ++count_;
    if (count_ == signal_at_) ::kill(::getpid(), signo_);
    log.push_back({call, path});
    if (read_only_) return -EROFS;
    if (every_ && every_->first == call) return -every_->second;
    if (count_ >= fail_first_ && count_ <= fail_last_) return -errno_;
    return 0;
  }

  std::shared_ptr<SystemCalls> real_ = MakeRealSystemCalls();
  std::map<int, std::string> paths_;
  int count_ = 0;
  int fail_first_ = 0, fail_last_ = -1, errno_ = 0;
  int signal_at_ = 0, signo_ = 0;
  bool read_only_ = false;
  std::optional<std::pair<Call, int>> every_;
};

}  // namespace tw::testing
