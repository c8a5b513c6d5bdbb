#include "store/Backups.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "store/ErrnoMapping.h"
#include "text/ErrorCode.h"

namespace tw {
namespace fs = std::filesystem;
namespace {

constexpr const char* kDirectoryNote = "directory.txt";
constexpr std::size_t kCopyPiece = 64 * 1024;

// A failing step of a backup. A part of the way that is missing is a bad
// path, never "not found", which the handler would pass over in silence.
[[noreturn]] void RaiseBackupError(int errno_value, const std::string& doing) {
  if (errno_value == ENOENT) RaiseError(err::kBadFileName, doing + ": no such directory");
  RaiseSystemError(errno_value, doing);
}

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// "2024-05-01T12-30-05": sorts in time order as text.
std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &local);
  return text;
}

bool ReasonOfName(const std::string& name, BackupReason* reason) {
  for (BackupReason r : {BackupReason::kNewDataFiles, BackupReason::kSort, BackupReason::kPack}) {
    if (name.ends_with("-" + ReasonName(r))) {
      *reason = r;
      return true;
    }
  }
  return false;
}

class Writer {
 public:
  explicit Writer(SystemCalls& calls) : calls_(calls) {}

  // Every directory on the way to `dir`, made where missing.
  void MakeDirectories(const fs::path& dir) {
    fs::path so_far;
    for (const auto& part : dir) {
      so_far /= part;
      int error = calls_.MakeDirectory(so_far.string());
      if (error == 0 || error == -EEXIST) continue;
      RaiseBackupError(-error, "cannot make " + so_far.string());
    }
  }

  // A new folder in `home` named `stamp` + ".NNN-" + reason, NNN one past
  // the last number given in that second, whatever its reason: names sort
  // in the order the backups were made.
  fs::path MakeBackupFolder(const fs::path& home, const std::string& stamp, BackupReason reason) {
    std::vector<std::string> names;
    if (int error = calls_.ListDirectory(home.string(), &names); error < 0)
      RaiseBackupError(-error, "cannot read " + home.string());
    int n = 0;
    for (const auto& name : names)
      if (name.starts_with(stamp + ".") && name.size() > stamp.size() + 4)
        n = std::max(n, std::atoi(name.c_str() + stamp.size() + 1) + 1);
    char number[16];
    std::snprintf(number, sizeof number, ".%03d-", n);
    fs::path folder = home / (stamp + number + ReasonName(reason));
    if (int error = calls_.MakeDirectory(folder.string()); error < 0)
      RaiseBackupError(-error, "cannot make " + folder.string());
    return folder;
  }

  // Copies `from` to the new file `to`; false when `from` is no longer
  // there or is no regular file (nothing to keep).
  bool CopyFile(const fs::path& from, const fs::path& to) {
    int in = calls_.Open(from.string(), O_RDONLY | O_NONBLOCK, 0);
    if (in == -ENOENT) return false;
    if (in < 0) RaiseBackupError(-in, "cannot read " + from.string());
    struct stat info;
    int error = calls_.FStat(in, &info);
    if (error == 0 && !S_ISREG(info.st_mode)) {
      calls_.Close(in);
      return false;
    }
    int out = error ? error : calls_.Open(to.string(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (out < 0) {
      calls_.Close(in);
      RaiseBackupError(-out, "cannot back up " + from.string());
    }
    made_.push_back(to);
    error = Copy(in, out);
    if (int closed = calls_.Close(out); closed < 0 && !error) error = closed;
    calls_.Close(in);
    if (error) RaiseBackupError(-error, "cannot back up " + from.string());
    return true;
  }

  // Takes back every file made so far and then `folder`.
  void Undo(const fs::path& folder) {
    for (const auto& file : made_) calls_.Unlink(file.string());
    calls_.RemoveDirectory(folder.string());
  }

 private:
  int Copy(int in, int out) {
    std::vector<char> piece(kCopyPiece);
    off_t offset = 0;
    for (;;) {
      ssize_t n = calls_.PRead(in, piece.data(), piece.size(), offset);
      if (n < 0) return static_cast<int>(n);
      if (n == 0) return calls_.FSync(out);
      for (ssize_t done = 0; done < n;) {
        ssize_t w = calls_.PWrite(out, piece.data() + done, n - done, offset + done);
        if (w == 0) w = -ENOSPC;
        if (w < 0) return static_cast<int>(w);
        done += w;
      }
      offset += n;
    }
  }

  SystemCalls& calls_;
  std::vector<fs::path> made_;
};

}  // namespace

std::string ReasonName(BackupReason reason) {
  switch (reason) {
    case BackupReason::kNewDataFiles:
      return "new-data-files";
    case BackupReason::kSort:
      return "sort";
    case BackupReason::kPack:
      return "pack";
  }
  return "";
}

Backups::Backups(fs::path root, std::shared_ptr<SystemCalls> calls)
    : root_(std::move(root)), calls_(std::move(calls)) {}

fs::path Backups::FolderOf(const fs::path& data_dir) const {
  std::error_code ec;
  fs::path dir = fs::weakly_canonical(fs::absolute(data_dir, ec), ec);
  std::string last = dir.filename().string();
  if (last.empty()) last = "root";
  char hash[24];
  std::snprintf(hash, sizeof hash, "-%016llx", static_cast<unsigned long long>(Fnv1a(dir)));
  return root_ / (last + hash);
}

fs::path Backups::Make(const fs::path& data_dir, const std::vector<std::string>& files,
                       BackupReason reason) {
  if (root_.empty())
    RaiseError(err::kBadFileName, "no place for backups: set HOME or XDG_STATE_HOME");
  Writer writer(*calls_);
  const fs::path home = FolderOf(data_dir);
  writer.MakeDirectories(home);
  // Which directory the folder is for, for whoever restores from it.
  int note = calls_->Open((home / kDirectoryNote).string(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (note >= 0) {
    std::string text = fs::absolute(data_dir).string() + "\n";
    ssize_t written = calls_->PWrite(note, text.data(), text.size(), 0);
    calls_->Close(note);
    // A note cut short goes, to be written whole by the next backup.
    if (written != static_cast<ssize_t>(text.size()))
      calls_->Unlink((home / kDirectoryNote).string());
  }
  const fs::path folder = writer.MakeBackupFolder(home, Timestamp(), reason);
  try {
    for (const auto& file : files) writer.CopyFile(data_dir / file, folder / file);
    if (int fd = calls_->Open(folder.string(), O_RDONLY | O_DIRECTORY, 0); fd >= 0) {
      int error = calls_->FSync(fd);
      calls_->Close(fd);
      if (error < 0 && error != -EINVAL) RaiseBackupError(-error, "cannot back up");
    }
  } catch (const DeviceError&) {
    writer.Undo(folder);
    throw;
  }
  Evict(data_dir);
  return folder;
}

std::vector<Backup> Backups::List(const fs::path& data_dir) const {
  std::vector<Backup> backups;
  if (root_.empty()) return backups;
  const fs::path home = FolderOf(data_dir);
  std::vector<std::string> names;
  if (calls_->ListDirectory(home.string(), &names) < 0) return backups;
  std::sort(names.begin(), names.end());
  for (const auto& name : names) {
    Backup backup{home / name, BackupReason::kSort, {}};
    struct stat info;
    if (!ReasonOfName(name, &backup.reason) || calls_->Stat(backup.folder.string(), &info) != 0 ||
        !S_ISDIR(info.st_mode) || calls_->ListDirectory(backup.folder.string(), &backup.files) < 0)
      continue;
    std::sort(backup.files.begin(), backup.files.end());
    backups.push_back(std::move(backup));
  }
  return backups;
}

void Backups::Evict(const fs::path& data_dir) {
  std::vector<Backup> backups = List(data_dir);
  auto last_before_new_files = std::find_if(backups.rbegin(), backups.rend(), [](const Backup& b) {
    return b.reason == BackupReason::kNewDataFiles;
  });
  const int evicted = static_cast<int>(backups.size()) - kBackupsKept;
  for (int i = 0; i < evicted; ++i) {
    if (last_before_new_files != backups.rend() && &backups[i] == &*last_before_new_files) continue;
    // A folder that will not go is left: it costs room, not data.
    for (const auto& file : backups[i].files) calls_->Unlink((backups[i].folder / file).string());
    calls_->RemoveDirectory(backups[i].folder.string());
  }
}

}  // namespace tw
