#pragma once
// The real system calls, except that the next call of a chosen kind fails
// with a chosen errno.

#include <memory>
#include <optional>

#include "records/SystemCalls.h"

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

  int Open(const std::string& path, int flags, mode_t mode) override {
    if (auto fault = Fault(Call::kOpen)) return *fault;
    return real_->Open(path, flags, mode);
  }
  int Close(int fd) override {
    int result = real_->Close(fd);  // the descriptor is released even when a close fails
    return Fault(Call::kClose).value_or(result);
  }
  ssize_t PRead(int fd, void* bytes, std::size_t count, off_t offset) override {
    if (auto fault = Fault(Call::kPRead)) return *fault;
    return real_->PRead(fd, bytes, count, offset);
  }
  ssize_t PWrite(int fd, const void* bytes, std::size_t count, off_t offset) override {
    if (auto fault = Fault(Call::kPWrite)) return *fault;
    return real_->PWrite(fd, bytes, count, offset);
  }
  int FSync(int fd) override {
    if (auto fault = Fault(Call::kFSync)) return *fault;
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
    return real_->Rename(from, to);
  }
  int Unlink(const std::string& path) override {
    if (auto fault = Fault(Call::kUnlink)) return *fault;
    return real_->Unlink(path);
  }
  int MakeDirectory(const std::string& path) override {
    if (auto fault = Fault(Call::kMkdir)) return *fault;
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

  std::shared_ptr<SystemCalls> real_ = MakeRealSystemCalls();
  std::optional<Pending> fault_;
};

}  // namespace tw::testing
