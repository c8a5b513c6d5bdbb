#pragma once
// The real system calls, except that the next call of a chosen kind fails
// with a chosen errno, or that every change to the directory fails as on a
// write-protected disk. Files opened under a spared folder take no fault.

#include <fcntl.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "store/SystemCalls.h"

namespace tw::testing {

enum class Call {
  kOpen,
  kClose,
  kPRead,
  kPWrite,
  kFSync,
  kFTruncate,
  kFStat,
  kStat,
  kRename,
  kUnlink,
  kMkdir,
  kRmdir,
  kList,
  kSyncDirectory
};

class FaultySystemCalls : public SystemCalls {
 public:
  void FailNext(Call call, int errno_value) { fault_ = {call, errno_value}; }
  // From now on every open for writing, rename and delete fails with `errno_value`.
  void FailWrites(int errno_value) { writes_fail_ = errno_value; }
  // Run before each open and rename goes to the system (another user's
  // doings at that moment, or a record of what the disk asked for).
  std::function<void(const std::string& path)> before_open;
  std::function<void(const std::string& from, const std::string& to)> before_rename;
  // Run before each write goes to the system, with the path its file was
  // opened by and the offset it writes at (a save paused between two of its
  // writes).
  std::function<void(const std::string& path, off_t offset)> before_write;
  // The opens of paths under `folder` (the backups, in tests of the data
  // files' own faults), and the reads, writes, flushes and closes of the
  // files they open, go through without a fault.
  void SpareFilesUnder(std::string folder) { spared_folder_ = std::move(folder); }

  int Open(const std::string& path, int flags, mode_t mode) override {
    return Opened(path, flags, [&] { return real_->Open(path, flags, mode); });
  }
  int Close(int fd) override {
    int result = real_->Close(fd);  // the descriptor is released even when a close fails
    paths_.erase(fd);
    if (spared_fds_.erase(fd)) return result;
    return Fault(Call::kClose).value_or(result);
  }
  ssize_t PRead(int fd, void* bytes, std::size_t count, off_t offset) override {
    if (auto fault = FaultOn(fd, Call::kPRead)) return *fault;
    return real_->PRead(fd, bytes, count, offset);
  }
  ssize_t PWrite(int fd, const void* bytes, std::size_t count, off_t offset) override {
    if (auto fault = FaultOn(fd, Call::kPWrite)) return *fault;
    if (before_write && paths_.contains(fd)) before_write(paths_[fd], offset);
    return real_->PWrite(fd, bytes, count, offset);
  }
  int FSync(int fd) override {
    if (auto fault = FaultOn(fd, Call::kFSync)) return *fault;
    return real_->FSync(fd);
  }
  int FTruncate(int fd, off_t length) override {
    if (auto fault = Fault(Call::kFTruncate)) return *fault;
    return real_->FTruncate(fd, length);
  }
  int FStat(int fd, struct stat* info) override {
    if (auto fault = Fault(Call::kFStat)) return *fault;
    return real_->FStat(fd, info);
  }
  int Stat(const std::string& path, struct stat* info) override {
    if (auto fault = Fault(Call::kStat)) return *fault;
    return real_->Stat(path, info);
  }
  int Rename(const std::string& from, const std::string& to) override {
    if (auto fault = Fault(Call::kRename)) return *fault;
    if (before_rename) before_rename(from, to);
    if (writes_fail_) return -writes_fail_;
    return real_->Rename(from, to);
  }
  int Unlink(const std::string& path) override {
    if (auto fault = Fault(Call::kUnlink)) return *fault;
    if (writes_fail_) return -writes_fail_;
    return real_->Unlink(path);
  }
  int MakeDirectory(const std::string& path) override {
    if (auto fault = Fault(Call::kMkdir)) return *fault;
    if (writes_fail_) return -writes_fail_;
    return real_->MakeDirectory(path);
  }
  int RemoveDirectory(const std::string& path) override {
    if (auto fault = Fault(Call::kRmdir)) return *fault;
    return real_->RemoveDirectory(path);
  }
  int ListDirectory(const std::string& path, std::vector<std::string>* names) override {
    if (auto fault = Fault(Call::kList)) return *fault;
    return real_->ListDirectory(path, names);
  }
  int SyncDirectory(const std::string& path) override {
    if (auto fault = Fault(Call::kSyncDirectory)) return *fault;
    return real_->SyncDirectory(path);
  }

  // The calls relative to a directory fail as their kinds above do; a path
  // handed to the hooks is the directory's path and the name.
  int OpenAt(int dir, const std::string& name, int flags, mode_t mode) override {
    return Opened(PathAt(dir, name), flags, [&] { return real_->OpenAt(dir, name, flags, mode); });
  }
  int StatAt(int dir, const std::string& name, struct stat* info, int flags) override {
    if (auto fault = FaultOn(dir, Call::kStat)) return *fault;
    return real_->StatAt(dir, name, info, flags);
  }
  int RenameAt(int from_dir, const std::string& from, int to_dir, const std::string& to) override {
    if (!spared_fds_.contains(from_dir)) {
      if (auto fault = Fault(Call::kRename)) return *fault;
      if (before_rename) before_rename(PathAt(from_dir, from), PathAt(to_dir, to));
      if (writes_fail_) return -writes_fail_;
    }
    return real_->RenameAt(from_dir, from, to_dir, to);
  }
  int UnlinkAt(int dir, const std::string& name, int flags) override {
    if (!spared_fds_.contains(dir)) {
      if (auto fault = Fault(flags & AT_REMOVEDIR ? Call::kRmdir : Call::kUnlink)) return *fault;
      if (writes_fail_) return -writes_fail_;
    }
    return real_->UnlinkAt(dir, name, flags);
  }
  int MakeDirectoryAt(int dir, const std::string& name, mode_t mode) override {
    if (!spared_fds_.contains(dir)) {
      if (auto fault = Fault(Call::kMkdir)) return *fault;
      if (writes_fail_) return -writes_fail_;
    }
    return real_->MakeDirectoryAt(dir, name, mode);
  }
  int ListDirectoryAt(int dir, std::vector<std::string>* names) override {
    if (auto fault = FaultOn(dir, Call::kList)) return *fault;
    return real_->ListDirectoryAt(dir, names);
  }

 private:
  struct Pending {
    Call call;
    int errno_value;
  };
  std::optional<int> Fault(Call call) {
    if (!fault_ || fault_->call != call) return std::nullopt;
    int result = -fault_->errno_value;
    fault_.reset();
    return result;
  }
  std::optional<int> FaultOn(int fd, Call call) {
    return spared_fds_.contains(fd) ? std::nullopt : Fault(call);
  }
  template <typename RealOpen>
  int Opened(const std::string& path, int flags, const RealOpen& open) {
    const bool spared = !spared_folder_.empty() && path.starts_with(spared_folder_);
    if (!spared) {
      if (auto fault = Fault(Call::kOpen)) return *fault;
      if (before_open) before_open(path);
      if (writes_fail_ && (flags & O_ACCMODE) != O_RDONLY) return -writes_fail_;
    }
    int fd = open();
    if (fd < 0) return fd;
    paths_[fd] = path;
    if (spared) spared_fds_.insert(fd);
    return fd;
  }
  std::string PathAt(int dir, const std::string& name) const {
    auto known = paths_.find(dir);
    return known == paths_.end() ? name : known->second + "/" + name;
  }

  std::shared_ptr<SystemCalls> real_ = MakeRealSystemCalls();
  std::optional<Pending> fault_;
  int writes_fail_ = 0;
  std::string spared_folder_;
  std::set<int> spared_fds_;
  std::map<int, std::string> paths_;  // of the open descriptors
};

}  // namespace tw::testing
