#pragma once
// A folder of the backups held open by its descriptor, and reached from it
// by name only: what lies in it is opened, made, renamed and removed
// relative to that descriptor, never through a link. Something at one of
// the names the backups use that is not what the program makes there (a
// link, a FIFO or device, a file where a folder belongs, or the reverse) is
// not the program's: it is left alone, and the step that met it raises
// NotOurs, which names it.

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "store/SystemCalls.h"
#include "text/ErrorCode.h"

namespace tw {

// Raised, as a bad file name, for something that is not the program's.
class NotOurs : public DeviceError {
 public:
  NotOurs(const std::filesystem::path& path, const std::string& kind);
  // Where it is, and what it is in words ("a link").
  const std::filesystem::path& path() const { return path_; }
  const std::string& kind() const { return kind_; }

 private:
  std::filesystem::path path_;
  std::string kind_;
};

// "a link", "a file", "a folder", "a FIFO", "a device", "a socket".
std::string KindOfFile(mode_t mode);

// A failing step of a backup. A part of the way that is missing is a bad
// path, never "not found", which the handler would pass over in silence.
[[noreturn]] void RaiseBackupError(int errno_value, const std::string& doing);

class BackupFolder {
 public:
  // The folder at `path`, which must be there; links on the way are
  // followed, as the user may have placed the backups anywhere.
  static BackupFolder AtPath(SystemCalls& calls, const std::filesystem::path& path);
  ~BackupFolder();
  BackupFolder(BackupFolder&& other) noexcept;
  BackupFolder(const BackupFolder&) = delete;
  BackupFolder& operator=(const BackupFolder&) = delete;
  BackupFolder& operator=(BackupFolder&&) = delete;

  const std::filesystem::path& path() const { return path_; }
  int fd() const { return fd_; }

  // The folder `name` in this one; nullopt when nothing has that name.
  // NotOurs when something else has it.
  std::optional<BackupFolder> Folder(const std::string& name) const;
  // The same, made first when missing.
  BackupFolder MakeFolder(const std::string& name) const;
  // What `name` is, without following a link; nullopt when missing.
  std::optional<mode_t> KindOf(const std::string& name) const;
  // True when `name` is there as a `kind` (S_IFREG, S_IFDIR), false when
  // missing; NotOurs when it is something else.
  bool Has(const std::string& name, mode_t kind) const;
  std::vector<std::string> Names() const;
  // The names of the regular files in it. Anything else is added to
  // `strangers`, or raises NotOurs when that is null.
  std::vector<std::string> Files(std::vector<NotOurs>* strangers = nullptr) const;
  // Removes the folder `name` and the files in it. Missing: nothing
  // happens. Anything in it that is not a regular file stays, with the
  // folder, and raises NotOurs before anything is removed.
  void Remove(const std::string& name) const;
  void Rename(const std::string& from, const std::string& to) const;
  // Flushes the folder, so that what was made, renamed or removed in it lasts.
  void Sync() const;

 private:
  BackupFolder(SystemCalls& calls, int fd, std::filesystem::path path)
      : calls_(calls), fd_(fd), path_(std::move(path)) {}

  SystemCalls& calls_;
  int fd_;
  std::filesystem::path path_;
};

}  // namespace tw
