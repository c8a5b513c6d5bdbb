/*
 * Turns names such as "B:check1.dat" into paths and carries out the file operations on them. Names
 * pass through DirectoryOf, which picks the drive's directory, checks that it is there and takes a
 * pending drive lock; the file part is then matched without regard to case. Replacing a file
 * follows one pattern: write a new file in the same directory, rename it over the target, then
 * remove the other spellings. The system calls go through calls_, whose failures come back as
 * negative errno values and are negated before being raised.
 */
#include "store/Disk.h"

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <random>

#include "store/DiskFile.h"
#include "store/ErrnoMapping.h"
#include "store/FileNames.h"
#include "store/SystemCalls.h"
#include "store/TextFile.h"
#include "store/WorkFile.h"
#include "store/WorkNames.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

// Gives 0 for 'A' or 'a' and 3 for 'D', but other characters fall outside 0 to 3 ('1' gives -16),
// so HasDrive must accept the letter before the index is used.
int DriveIndex(char letter) {
  return std::toupper(static_cast<unsigned char>(letter)) - 'A';
}

// Opens an existing file for reading. Only a regular file is one the
// program reads: a directory, a pipe or a device (perhaps behind a link)
// counts as no file at all, and is never waited on.
int OpenRegularFile(SystemCalls& calls, const std::filesystem::path& path,
                    const std::string& shown_name) {
  // O_NONBLOCK keeps the open from waiting for a writer when the name is a pipe; the type can only
  // be checked once the file is open.
  int fd = calls.Open(path.string(), O_RDONLY | O_NONBLOCK, 0);
  if (fd < 0) RaiseSystemError(-fd, "cannot open " + shown_name);
  struct stat info;
  int error = calls.FStat(fd, &info);
  if (error == 0 && S_ISREG(info.st_mode)) return fd;
  calls.Close(fd);
  if (error < 0) RaiseSystemError(-error, "cannot open " + shown_name);
  RaiseError(err::kFileNotFound, shown_name + " is not a regular file");
}

std::string ReadWholeFile(SystemCalls& calls, const std::filesystem::path& path,
                          const std::string& shown_name) {
  int fd = OpenRegularFile(calls, path, shown_name);
  std::string text;
  char buffer[4096];
  for (;;) {
    // The text's length is also the next offset, so a short read simply continues where it
    // stopped. A file of 10000 bytes is read at 0, 4096 and 8192, and the read at 10000 returns 0
    // and ends the loop.
    ssize_t n = calls.PRead(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()));
    if (n < 0) {
      calls.Close(fd);
      RaiseSystemError(static_cast<int>(-n), "cannot read " + shown_name);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  calls.Close(fd);
  return text;
}

// Creates a work file in `dir` for a new version of `target`: a new file of
// its own (never one that exists, nor through a link planted at its name),
// under a name that matches no pattern of the data set. Returns its fd.
int CreateTempFile(SystemCalls& calls, const std::filesystem::path& dir, const std::string& target,
                   std::filesystem::path* path) {
  std::random_device random;
  for (int tries = 0;; ++tries) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    *path = dir / TemporaryName(target, suffix);
    int fd = calls.Open(path->string(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (fd >= 0) return fd;
    // Only a name already taken is worth another random suffix; any other error, or the hundredth
    // taken name, is raised.
    if (fd != -EEXIST || tries == 99) RaiseSystemError(-fd, "cannot write " + target);
  }
}

// Writes all of `text` to the new file `fd` at `path` and flushes it to the
// device; on failure nothing is left.
void WriteNewFile(SystemCalls& calls, int fd, const std::filesystem::path& path,
                  std::string_view text, const std::string& shown_name) {
  if (int error = WriteFlushedAndClose(calls, fd, text)) {
    calls.Unlink(path.string());
    RaiseSystemError(error, "cannot write " + shown_name);
  }
}

}  // namespace

Drives Drives::FromSettings(const std::filesystem::path& current, const std::filesystem::path& base,
                            const std::array<std::string, 4>& letter_dirs) {
  Drives drives;
  drives.current = current;
  for (std::size_t i = 0; i < letter_dirs.size(); ++i) {
    if (letter_dirs[i].empty()) continue;
    std::filesystem::path dir(letter_dirs[i]);
    // With base "/data", a setting of "b" becomes "/data/b", while an absolute one is kept as it
    // is.
    drives.letters[i] = dir.is_relative() ? base / dir : dir;
  }
  return drives;
}

Disk::Disk(Drives drives, std::shared_ptr<SystemCalls> calls)
    : drives_(std::move(drives)), calls_(calls ? std::move(calls) : MakeRealSystemCalls()) {}

Disk::~Disk() = default;

bool Disk::HasDrive(char letter) const {
  int index = DriveIndex(letter);
  // The range is tested first, since the index may lie outside the array.
  return index >= 0 && index < 4 && drives_.letters[index].has_value();
}

// Splits a name into the directory returned and the file part stored in `file_name`:
// "B:sub/check1.dat" gives B's directory plus "sub", and "check1.dat". Without a drive prefix the
// current directory is used. A name with no file part, such as "B:" or one ending in a slash, is
// refused.
std::filesystem::path Disk::DirectoryOf(std::string_view name, std::string* file_name) {
  std::filesystem::path dir = drives_.current;
  if (name.size() >= 2 && name[1] == ':') {
    if (!HasDrive(name[0]))
      RaiseError(err::kDeviceUnavailable, "no drive " + std::string(name.substr(0, 2)));
    dir = *drives_.letters[DriveIndex(name[0])];
    name.remove_prefix(2);
  }
  // A drive whose directory is missing is a drive without a disk in it.
  struct stat info;
  int error = calls_->Stat(dir.string(), &info);
  if (error == -ENOENT || error == -ENOTDIR || (error == 0 && !S_ISDIR(info.st_mode)))
    RaiseError(err::kDiskNotReady, "disk not ready: " + dir.string());
  if (error < 0) RaiseSystemError(-error, "cannot reach " + dir.string());
  // A drive that could not be held when it came into force is tried again here, now that its
  // directory is known to exist. The index is cleared only on success; if HoldDrive returns false
  // or throws, the next use tries again.
  if (drive_to_hold_ && dir == *drives_.letters[*drive_to_hold_] && locks_.HoldDrive(dir))
    drive_to_hold_.reset();

  std::filesystem::path relative(name);
  *file_name = relative.filename().string();
  if (file_name->empty())
    RaiseError(err::kBadFileName, "bad file name \"" + std::string(name) + "\"");
  return relative.has_parent_path() ? dir / relative.parent_path() : dir;
}

std::optional<std::filesystem::path> Disk::DirectoryOfDrive(std::string_view drive) const {
  if (drive.empty()) return drives_.current;
  if (drive.size() != 2 || drive[1] != ':' || !HasDrive(drive[0])) return std::nullopt;
  return drives_.letters[DriveIndex(drive[0])];
}

std::filesystem::path Disk::Resolve(std::string_view name) {
  std::string file;
  std::filesystem::path dir = DirectoryOf(name, &file);
  return FindIgnoringCase(*calls_, dir, file);
}

std::unique_ptr<RandomFile> Disk::OpenRandom(std::string_view name, int record_length,
                                             Reads reads) {
  return OpenDiskFile(calls_, Resolve(name), std::string(name), record_length, false, reads);
}

std::unique_ptr<RandomFile> Disk::OpenRandomReadOnly(std::string_view name, int record_length,
                                                     Reads reads) {
  return OpenDiskFile(calls_, Resolve(name), std::string(name), record_length, true, reads);
}

std::unique_ptr<TextReader> Disk::OpenText(std::string_view name) {
  std::string shown(name);
  // The descriptor is handed to the reader and is not closed here.
  return MakeFileTextReader(calls_, OpenRegularFile(*calls_, Resolve(name), shown), shown);
}

std::string Disk::ReadBytes(std::string_view name) {
  return ReadWholeFile(*calls_, Resolve(name), std::string(name));
}

void Disk::WriteText(std::string_view name, const std::vector<std::string>& lines) {
  WriteWholeText(name, TextOfLines(lines));
}

void Disk::WriteWholeText(std::string_view name, const std::string& text) {
  std::string file;
  std::filesystem::path dir = DirectoryOf(name, &file);
  std::filesystem::path temp;
  // The work file lies in the target's own directory, because a rename cannot cross file systems.
  int fd = CreateTempFile(*calls_, dir, file, &temp);
  WriteNewFile(*calls_, fd, temp, text, std::string(name));
  try {
    ReplaceFile(temp, dir, file);
  } catch (const DeviceError&) {
    // If the rename failed, this removes the work file. If it was RemoveTwins that failed, the
    // rename has already used up the temporary name, and the new text stays in place.
    calls_->Unlink(temp.string());
    throw;
  }
  // The file's contents were flushed before the rename; this flush makes the rename itself last
  // through a power loss.
  FlushDirectory(dir);
}

void Disk::FlushDirectory(const std::filesystem::path& dir) {
  if (int error = calls_->SyncDirectory(dir.string()); error < 0)
    RaiseSystemError(-error, "cannot flush " + dir.string());
}

void Disk::ReplaceFile(const std::filesystem::path& temp, const std::filesystem::path& dir,
                       const std::string& target) {
  // RenameOver is an argument, so it finishes before RemoveTwins starts: if the rename throws, no
  // spelling of the target has been deleted.
  RemoveTwins(dir, target, RenameOver(AT_FDCWD, temp.string(), dir, target));
}

std::filesystem::path Disk::RenameOver(int from_dir, const std::string& from,
                                       const std::filesystem::path& dir,
                                       const std::string& target) {
  // The spelling already on disk is reused, so a target "CHECK1.DAT" replaces an existing
  // "check1.dat" and keeps the lower-case name. The caller needs the returned path to tell
  // RemoveTwins which spelling to spare.
  std::filesystem::path destination = FindIgnoringCase(*calls_, dir, target);
  if (int error = calls_->RenameAt(from_dir, from, AT_FDCWD, destination.string()); error < 0)
    RaiseSystemError(-error, "cannot rename " + std::filesystem::path(from).filename().string() +
                                 " to " + target);
  return destination;
}

WorkDirectory Disk::WorkDirectoryOf(std::string_view drive) {
  std::string unused;
  // DirectoryOf refuses an empty file part, so a dummy "x" is appended: "B:" becomes "B:x", and
  // only the directory is used.
  return WorkDirectory(calls_, DirectoryOf(std::string(drive) + "x", &unused), std::string(drive));
}

void Disk::MoveIn(WorkDirectory& from, const std::string& name, std::string_view to) {
  std::string file;
  std::filesystem::path dir = DirectoryOf(to, &file);
  RemoveTwins(dir, file, RenameOver(from.fd(), name, dir, file));
}

void Disk::RemoveTwins(const std::filesystem::path& dir, const std::string& target,
                       const std::filesystem::path& kept) {
  for (const auto& twin : SpellingsIn(*calls_, dir, target)) {
    if (dir / twin == kept) continue;
    // A twin that has vanished in the meantime is as good as deleted.
    if (int error = calls_->Unlink((dir / twin).string()); error < 0 && error != -ENOENT)
      RaiseSystemError(-error, "cannot delete " + twin);
  }
}

std::unique_ptr<WorkFile> Disk::CreateWorkFile(std::string_view name, int record_length) {
  // Checked before the name is looked up, so a bad length touches nothing on the disk.
  if (record_length < 1 || record_length > 32767)
    RaiseError(err::kIllegalArgument, "bad record length for " + std::string(name));
  std::string file;
  std::filesystem::path dir = DirectoryOf(name, &file);
  return std::make_unique<WorkFile>(calls_, dir, file, record_length);
}

// The stage is advanced only after its step has succeeded, and each test falls through to the
// next, so one call normally runs them all. If the directory flush fails, the stage stays
// kRenamed: the next call skips the rename, whose source name is gone, and repeats the removal of
// twins and the flush. The destination is stored in the work file because that later call must
// still know which spelling to keep.
void Disk::PutInPlace(WorkFile& work, std::string_view target) {
  std::string file;
  std::filesystem::path dir = DirectoryOf(target, &file);
  work.WriteOut();
  if (work.stage_ == WorkFile::Stage::kOnDisk) {
    work.destination_ = RenameOver(AT_FDCWD, work.path().string(), dir, file);
    work.stage_ = WorkFile::Stage::kRenamed;
  }
  if (work.stage_ == WorkFile::Stage::kRenamed) {
    RemoveTwins(dir, file, work.destination_);
    FlushDirectory(dir);
    work.stage_ = WorkFile::Stage::kLasting;
  }
}

void Disk::Delete(std::string_view name) {
  std::string file;
  std::filesystem::path dir = DirectoryOf(name, &file);
  std::vector<std::string> spellings = SpellingsIn(*calls_, dir, file);
  // No system call has failed at this point, so ENOENT is supplied by hand to raise the same error
  // as a missing file.
  if (spellings.empty()) RaiseSystemError(ENOENT, "cannot delete " + std::string(name));
  // Stops at the first failure; spellings deleted before it stay deleted.
  for (const auto& spelling : spellings)
    if (int error = calls_->Unlink((dir / spelling).string()); error < 0)
      RaiseSystemError(-error, "cannot delete " + std::string(name));
}

void Disk::DeletePattern(std::string_view pattern, const std::vector<std::string>& keep) {
  std::string file_pattern;
  std::filesystem::path dir = DirectoryOf(pattern, &file_pattern);
  std::vector<std::string> entries;
  if (int error = calls_->ListDirectory(dir.string(), &entries); error < 0)
    RaiseSystemError(-error, "cannot read the directory " + dir.string());
  auto kept = [&](const std::string& entry) {
    return std::any_of(keep.begin(), keep.end(),
                       [&](const std::string& name) { return SameNameIgnoringCase(name, entry); });
  };
  for (const auto& entry : entries) {
    // The kept names are compared without regard to case, so "check1.dat" in `keep` also spares
    // "CHECK1.DAT".
    if (!MatchesPattern(file_pattern, entry) || kept(entry)) continue;
    struct stat info;
    std::string path = (dir / entry).string();
    // Directories that match are passed over. An entry whose Stat fails still goes on to Unlink,
    // which reports any error other than a missing file.
    if (calls_->Stat(path, &info) == 0 && S_ISDIR(info.st_mode)) continue;
    if (int error = calls_->Unlink(path); error < 0 && error != -ENOENT)
      RaiseSystemError(-error, "cannot delete " + entry);
  }
}

void Disk::Rename(std::string_view from, std::string_view to) {
  std::string to_file;
  // The target's drive is checked before the source is looked up, so when both are unavailable the
  // error is about the target.
  std::filesystem::path to_dir = DirectoryOf(to, &to_file);
  ReplaceFile(Resolve(from), to_dir, to_file);
}

std::filesystem::path Disk::BackUp(std::string_view drive, const std::vector<std::string>& patterns,
                                   BackupReason reason) {
  std::string unused;
  std::filesystem::path dir = DirectoryOf(std::string(drive) + "x", &unused);
  std::vector<std::string> entries;
  if (int error = calls_->ListDirectory(dir.string(), &entries); error < 0)
    RaiseSystemError(-error, "cannot read the directory " + dir.string());
  std::vector<std::string> files;
  for (const auto& entry : entries) {
    struct stat info;
    bool matches = std::any_of(patterns.begin(), patterns.end(),
                               [&](const std::string& p) { return MatchesPattern(p, entry); });
    // Only regular files are collected; a matching directory, or an entry that Stat cannot reach,
    // is left out without an error.
    if (matches && calls_->Stat((dir / entry).string(), &info) == 0 && S_ISREG(info.st_mode))
      files.push_back(entry);
  }
  // Nothing there to erase or replace: nothing to keep.
  if (files.empty()) return {};
  // Reached only with files to copy, so an unset backups root does no harm when nothing matches.
  return backups().Make(dir, files, reason);
}

void Disk::HoldHome() {
  locks_.HoldHome(drives_.current);
}

void Disk::HoldDrive(std::string_view drive) {
  // Cleared first, so that a drive left pending by an earlier call is not locked later in place of
  // the new one.
  drive_to_hold_.reset();
  if (drive.size() < 2 || drive[1] != ':' || !HasDrive(drive[0])) {
    locks_.HoldDrive(std::nullopt);
    return;
  }
  int index = DriveIndex(drive[0]);
  // False means that the directory could not be opened or locked. The previous drive's lock is
  // gone by then, and the index is kept for DirectoryOf to try again.
  if (!locks_.HoldDrive(*drives_.letters[index])) drive_to_hold_ = index;
}

// True for a directory as well as a file. A letter without a directory, or a missing drive
// directory, raises its error from Resolve instead of giving false.
bool Disk::Exists(std::string_view name) {
  struct stat info;
  return calls_->Stat(Resolve(name).string(), &info) == 0;
}

}  // namespace tw
