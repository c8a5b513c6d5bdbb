/*
 * Works on a backup folder through an open descriptor, so lookups, creations, renames and removals
 * are made relative to the folder that was opened, not to a path looked up again. AtPath opens the
 * first folder by path; Folder and MakeFolder step down from it by name without following links.
 * The wrapped system calls return a negated errno, which becomes an exception here, while an entry
 * of an unexpected kind raises NotOurs.
 */
#include "store/BackupFolder.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

#include "store/ErrnoMapping.h"

namespace tw {
namespace fs = std::filesystem;

NotOurs::NotOurs(const fs::path& path, const std::string& kind)
    : DeviceError(err::kBadFileName,
                  path.string() + " is " + kind + ", not what tallywix makes there: left alone"),
      path_(path),
      kind_(kind) {}

std::string KindOfFile(mode_t mode) {
  if (S_ISLNK(mode)) return "a link";
  if (S_ISREG(mode)) return "a file";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

// Takes the positive errno, so callers negate what a call returned.
void RaiseBackupError(int errno_value, const std::string& doing) {
  if (errno_value == ENOENT) RaiseError(err::kBadFileName, doing + ": no such directory");
  RaiseSystemError(errno_value, doing);
}

BackupFolder BackupFolder::AtPath(SystemCalls& calls, const fs::path& path) {
  int fd = calls.Open(path.string(), O_RDONLY | O_DIRECTORY, 0);
  if (fd < 0) RaiseBackupError(-fd, "cannot read " + path.string());
  return BackupFolder(calls, fd, path);
}

BackupFolder::~BackupFolder() {
  if (fd_ >= 0) calls_.Close(fd_);
}

BackupFolder::BackupFolder(BackupFolder&& other) noexcept
    : calls_(other.calls_), fd_(other.fd_), path_(std::move(other.path_)) {
  // The moved-from object gives up the descriptor; otherwise both destructors would close it.
  other.fd_ = -1;
}

std::optional<BackupFolder> BackupFolder::Folder(const std::string& name) const {
  int fd = calls_.OpenAt(fd_, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK, 0);
  if (fd == -ENOENT) return std::nullopt;
  // Has throws NotOurs naming the kind found. If the entry has changed or vanished since the open,
  // it returns and the next line reports the open's own error.
  if (fd == -ELOOP || fd == -ENOTDIR) Has(name, S_IFDIR);
  if (fd < 0) RaiseBackupError(-fd, "cannot read " + (path_ / name).string());
  return BackupFolder(calls_, fd, path_ / name);
}

BackupFolder BackupFolder::MakeFolder(const std::string& name) const {
  // Backups hold the user's accounts: for the user's eyes only.
  int error = calls_.MakeDirectoryAt(fd_, name, 0700);
  // A folder already there is reused with the mode it has; Folder below still refuses a link or
  // file of that name.
  if (error < 0 && error != -EEXIST)
    RaiseBackupError(-error, "cannot make " + (path_ / name).string());
  std::optional<BackupFolder> made = Folder(name);
  if (!made) RaiseBackupError(ENOENT, "cannot make " + (path_ / name).string());
  return std::move(*made);
}

std::optional<mode_t> BackupFolder::KindOf(const std::string& name) const {
  struct stat info;
  int error = calls_.StatAt(fd_, name, &info, AT_SYMLINK_NOFOLLOW);
  if (error == -ENOENT) return std::nullopt;
  if (error < 0) RaiseBackupError(-error, "cannot read " + (path_ / name).string());
  return info.st_mode & S_IFMT;
}

// False means absent, true means present with this kind; another kind throws.
bool BackupFolder::Has(const std::string& name, mode_t kind) const {
  std::optional<mode_t> found = KindOf(name);
  if (found && *found != kind) throw NotOurs(path_ / name, KindOfFile(*found));
  return found.has_value();
}

std::vector<std::string> BackupFolder::Names() const {
  std::vector<std::string> names;
  if (int error = calls_.ListDirectoryAt(fd_, &names); error < 0)
    RaiseBackupError(-error, "cannot read " + path_.string());
  std::sort(names.begin(), names.end());
  return names;
}

// Without a list the first entry that is not a regular file throws; with one, such entries are
// collected and the rest still returned, sorted.
std::vector<std::string> BackupFolder::Files(std::vector<NotOurs>* strangers) const {
  std::vector<std::string> files;
  for (const std::string& name : Names()) {
    try {
      if (Has(name, S_IFREG)) files.push_back(name);
    } catch (const NotOurs& stranger) {
      if (!strangers) throw;
      strangers->push_back(stranger);
    }
  }
  return files;
}

void BackupFolder::Remove(const std::string& name) const {
  std::optional<BackupFolder> folder = Folder(name);
  if (!folder) return;
  // Files checks every entry before the first is deleted, so a subfolder or link inside throws
  // with nothing removed.
  for (const std::string& file : folder->Files()) {
    int error = calls_.UnlinkAt(folder->fd(), file, 0);
    if (error < 0 && error != -ENOENT)
      RaiseBackupError(-error, "cannot remove " + (folder->path() / file).string());
  }
  if (int error = calls_.UnlinkAt(fd_, name, AT_REMOVEDIR); error < 0)
    RaiseBackupError(-error, "cannot remove " + folder->path().string());
}

void BackupFolder::Rename(const std::string& from, const std::string& to) const {
  if (int error = calls_.RenameAt(fd_, from, fd_, to); error < 0)
    RaiseBackupError(-error, "cannot rename " + (path_ / from).string());
}

// Flushes the folder's entries, so that renames and removals last through a crash; file contents
// need their own flush.
void BackupFolder::Sync() const {
  // A file system that cannot flush a folder has nothing to flush.
  if (int error = calls_.FSync(fd_); error < 0 && error != -EINVAL)
    RaiseBackupError(-error, "cannot flush " + path_.string());
}

}  // namespace tw
