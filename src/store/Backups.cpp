#include "store/Backups.h"

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "text/ErrorCode.h"

namespace tw {
namespace fs = std::filesystem;
namespace {

constexpr const char* kDirectoryNote = "directory.txt";
// The work folders: a backup being made, and an old one being removed.
constexpr const char* kBuilding = "building.part";
constexpr const char* kRemoving = "removing.part";
// The shape of a backup's time: '#' a digit.
constexpr std::string_view kStampShape = "####-##-##T##-##-##";
constexpr std::size_t kCopyPiece = 64 * 1024;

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

bool HasStampShape(const std::string& name) {
  if (name.size() < kStampShape.size()) return false;
  for (std::size_t i = 0; i < kStampShape.size(); ++i)
    if (kStampShape[i] == '#' ? !std::isdigit(static_cast<unsigned char>(name[i]))
                              : name[i] != kStampShape[i])
      return false;
  return true;
}

// True for a backup's name, "<time>.NNN-<reason>", whose reason it gives.
bool IsBackupName(const std::string& name, BackupReason* reason) {
  if (!HasStampShape(name) || name.size() < kStampShape.size() + 5 ||
      name[kStampShape.size()] != '.')
    return false;
  std::size_t dash = name.find('-', kStampShape.size());
  if (dash == std::string::npos || dash < kStampShape.size() + 4) return false;
  for (std::size_t i = kStampShape.size() + 1; i < dash; ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  for (BackupReason r : {BackupReason::kNewDataFiles, BackupReason::kSort, BackupReason::kPack}) {
    if (name.substr(dash + 1) == ReasonName(r)) {
      *reason = r;
      return true;
    }
  }
  return false;
}

// `stamp` + ".NNN-" + reason, NNN one past the last number given in that
// second, whatever its reason: names sort in the order the backups were made.
std::string NextName(const std::vector<std::string>& names, const std::string& stamp,
                     BackupReason reason) {
  int n = 0;
  for (const auto& name : names)
    if (name.starts_with(stamp + ".") && name.size() > stamp.size() + 4)
      n = std::max(n, std::atoi(name.c_str() + stamp.size() + 1) + 1);
  char number[16];
  std::snprintf(number, sizeof number, ".%03d-", n);
  return stamp + number + ReasonName(reason);
}

// Every folder on the way to the root, made where missing.
void MakeDirectories(SystemCalls& calls, const fs::path& dir) {
  fs::path so_far;
  for (const auto& part : dir) {
    so_far /= part;
    int error = calls.MakeDirectory(so_far.string());
    if (error == 0 || error == -EEXIST) continue;
    RaiseBackupError(-error, "cannot make " + so_far.string());
  }
}

// Which directory the folder is for, for whoever restores from it.
void WriteNote(SystemCalls& calls, const BackupFolder& home, const fs::path& data_dir) {
  if (home.Has(kDirectoryNote, S_IFREG)) return;
  int note =
      calls.OpenAt(home.fd(), kDirectoryNote, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
  if (note < 0) return;
  std::string text = fs::absolute(data_dir).string() + "\n";
  ssize_t written = calls.PWrite(note, text.data(), text.size(), 0);
  calls.Close(note);
  // A note cut short goes, to be written whole by the next backup.
  if (written != static_cast<ssize_t>(text.size())) calls.UnlinkAt(home.fd(), kDirectoryNote, 0);
}

// Copies all of `in` to `out` and flushes it; the negated errno of a failure.
int CopyBytes(SystemCalls& calls, int in, int out) {
  std::vector<char> piece(kCopyPiece);
  off_t offset = 0;
  for (;;) {
    ssize_t n = calls.PRead(in, piece.data(), piece.size(), offset);
    if (n < 0) return static_cast<int>(n);
    if (n == 0) return calls.FSync(out);
    for (ssize_t done = 0; done < n;) {
      ssize_t w = calls.PWrite(out, piece.data() + done, n - done, offset + done);
      if (w == 0) w = -ENOSPC;
      if (w < 0) return static_cast<int>(w);
      done += w;
    }
    offset += n;
  }
}

// Copies `from` to the new file `name` in `work`; nothing when `from` is
// no longer there or is no regular file (nothing to keep).
void CopyFile(SystemCalls& calls, const fs::path& from, const BackupFolder& work,
              const std::string& name) {
  int in = calls.Open(from.string(), O_RDONLY | O_NONBLOCK, 0);
  if (in == -ENOENT) return;
  if (in < 0) RaiseBackupError(-in, "cannot read " + from.string());
  struct stat info;
  int error = calls.FStat(in, &info);
  if (error == 0 && !S_ISREG(info.st_mode)) {
    calls.Close(in);
    return;
  }
  int out =
      error ? error : calls.OpenAt(work.fd(), name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
  if (out < 0) {
    calls.Close(in);
    RaiseBackupError(-out, "cannot back up " + from.string());
  }
  error = CopyBytes(calls, in, out);
  if (int closed = calls.Close(out); closed < 0 && !error) error = closed;
  calls.Close(in);
  if (error) RaiseBackupError(-error, "cannot back up " + from.string());
}

// The new backup, whole and flushed, in the work folder.
void Build(SystemCalls& calls, const BackupFolder& home, const fs::path& data_dir,
           const std::vector<std::string>& files) {
  BackupFolder work = home.MakeFolder(kBuilding);
  for (const auto& file : files) CopyFile(calls, data_dir / file, work, file);
  work.Sync();
}

// Runs `look`; what it finds that is not the program's goes to
// `strangers`, or is raised when that is null.
template <typename Look>
void Collecting(std::vector<NotOurs>* strangers, const Look& look) {
  try {
    look();
  } catch (const NotOurs& stranger) {
    if (!strangers) throw;
    strangers->push_back(stranger);
  }
}

// The complete backups in `home`, oldest first, with a look at every
// other name of the backups' own.
std::vector<Backup> Survey(const BackupFolder& home, std::vector<NotOurs>* strangers) {
  std::vector<Backup> backups;
  for (const std::string& name : home.Names()) {
    BackupReason reason;
    if (name == kBuilding || name == kRemoving) {
      Collecting(strangers, [&] { home.Has(name, S_IFDIR); });
    } else if (name == kDirectoryNote) {
      Collecting(strangers, [&] { home.Has(name, S_IFREG); });
    } else if (IsBackupName(name, &reason)) {
      Collecting(strangers, [&] {
        if (std::optional<BackupFolder> folder = home.Folder(name))
          backups.push_back({folder->path(), reason, folder->Files(strangers)});
      });
    }
  }
  return backups;
}

// The names of the backups that go when one for `reason` is added: of the
// ones there, the newest ten less one are kept, and the newest taken before
// new data files unless the new one is such.
std::vector<std::string> Evicted(const std::vector<Backup>& backups, BackupReason reason) {
  const auto before_new_files = std::find_if(backups.rbegin(), backups.rend(), [](const Backup& b) {
    return b.reason == BackupReason::kNewDataFiles;
  });
  const int kept_after = static_cast<int>(backups.size()) - (kBackupsKept - 1);
  std::vector<std::string> evicted;
  for (int i = 0; i < kept_after; ++i) {
    const bool last_before_new_files = before_new_files != backups.rend() &&
                                       &backups[i] == &*before_new_files &&
                                       reason != BackupReason::kNewDataFiles;
    if (!last_before_new_files) evicted.push_back(backups[i].folder.filename().string());
  }
  return evicted;
}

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
  MakeDirectories(*calls_, root_);
  const BackupFolder home =
      BackupFolder::AtPath(*calls_, root_).MakeFolder(FolderOf(data_dir).filename().string());
  WriteNote(*calls_, home, data_dir);
  // What a kill left of a backup being made or removed.
  home.Remove(kBuilding);
  home.Remove(kRemoving);
  const std::vector<std::string> evicted = Evicted(Survey(home, nullptr), reason);
  std::string name;
  try {
    Build(*calls_, home, data_dir, files);
    // The old ones go first, so that a kill never leaves more than are kept.
    for (const std::string& old : evicted) {
      home.Rename(old, kRemoving);
      home.Remove(kRemoving);
    }
    name = NextName(home.Names(), Timestamp(), reason);
    home.Rename(kBuilding, name);
    home.Sync();
  } catch (const DeviceError&) {
    try {
      home.Remove(kBuilding);
    } catch (const DeviceError&) {
      // Left for the next backup to remove.
    }
    throw;
  }
  return home.path() / name;
}

std::vector<Backup> Backups::List(const fs::path& data_dir) const {
  return Look(data_dir).backups;
}

BackupsFound Backups::Look(const fs::path& data_dir) const {
  BackupsFound found;
  if (root_.empty()) return found;
  try {
    const BackupFolder root = BackupFolder::AtPath(*calls_, root_);
    Collecting(&found.strangers, [&] {
      if (std::optional<BackupFolder> home = root.Folder(FolderOf(data_dir).filename().string()))
        found.backups = Survey(*home, &found.strangers);
    });
  } catch (const DeviceError&) {
    // No backups that can be read.
  }
  return found;
}

}  // namespace tw
