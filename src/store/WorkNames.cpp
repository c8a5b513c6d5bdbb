/*
 * Keeps work on the program's own files and folders relative to an open directory descriptor. Most
 * steps first look at what stands at a name, through Look, and raise ForeignName when it is of
 * another kind. OpenRegular checks again after the open, because the name may have changed hands
 * since the look. Failed system calls come back as negated errno values, which are turned positive
 * before they are raised. The last two functions make and recognise the names of temporary files.
 */
#include "store/WorkNames.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <utility>

#include "store/ErrnoMapping.h"

namespace tw {
namespace {

constexpr std::string_view kTemporaryEnd = ".tmp";

const char* KindOf(const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return "a link";
  if (S_ISFIFO(info.st_mode)) return "a pipe";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  if (S_ISDIR(info.st_mode)) return "a folder";
  return "a file";
}

Standing StandingOf(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return Standing::kFile;
  if (S_ISDIR(info.st_mode)) return Standing::kFolder;
  return Standing::kOther;
}

}  // namespace

// The base class is built before the members, so the message still sees both strings before they
// are moved from.
ForeignName::ForeignName(std::string name, std::string kind)
    : DeviceError(err::kBadFileName, name + " is " + kind + ", not the program's: left alone"),
      name_(std::move(name)),
      kind_(std::move(kind)) {}

WorkDirectory::WorkDirectory(std::shared_ptr<SystemCalls> calls, const std::filesystem::path& path,
                             std::string shown)
    : calls_(std::move(calls)), fd_(-1), path_(path), shown_(std::move(shown)) {
  fd_ = calls_->Open(path.string(), O_RDONLY | O_DIRECTORY, 0);
  if (fd_ < 0) RaiseSystemError(-fd_, "cannot read the directory " + path.string());
}

WorkDirectory::WorkDirectory(std::shared_ptr<SystemCalls> calls, int fd, std::filesystem::path path,
                             std::string shown)
    : calls_(std::move(calls)), fd_(fd), path_(std::move(path)), shown_(std::move(shown)) {}

WorkDirectory::~WorkDirectory() {
  if (fd_ >= 0) calls_->Close(fd_);
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs to
// this object.
WorkDirectory::WorkDirectory(WorkDirectory&& other) noexcept
    : calls_(other.calls_),
      fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      shown_(std::move(other.shown_)) {}

// When nothing stands at the name, `info` is not filled in, so callers must rule out kNothing
// before they pass it to KindOf.
Standing WorkDirectory::Look(const std::string& name, struct stat* info) {
  // Without AT_SYMLINK_NOFOLLOW a link to a regular file would be reported as that file and taken
  // for the program's own.
  int error = calls_->StatAt(fd_, name, info, AT_SYMLINK_NOFOLLOW);
  if (error == -ENOENT) return Standing::kNothing;
  if (error < 0) RaiseSystemError(-error, "cannot look at " + Shown(name));
  return StandingOf(*info);
}

Standing WorkDirectory::At(const std::string& name) {
  struct stat info;
  return Look(name, &info);
}

// A missing name passes whatever `kind` is. With kNothing as the kind, anything at all at the name
// raises, which is how MakeFolder uses it.
void WorkDirectory::Expect(const std::string& name, Standing kind) {
  struct stat info;
  const Standing standing = Look(name, &info);
  if (standing != Standing::kNothing && standing != kind)
    throw ForeignName(Shown(name), KindOf(info));
}

WorkDirectory WorkDirectory::Folder(const std::string& name) {
  Expect(name, Standing::kFolder);
  int fd = calls_->OpenAt(fd_, name, O_RDONLY | O_DIRECTORY, 0);
  if (fd < 0) RaiseSystemError(-fd, "cannot open " + Shown(name));
  // The new object takes over `fd`. The prefix grows with each level: under "B:", the folder
  // newset.part shows its entries as "B:newset.part/check1.dat".
  return WorkDirectory(calls_, fd, path_ / name, Shown(name) + "/");
}

void WorkDirectory::MakeFolder(const std::string& name) {
  Expect(name, Standing::kNothing);
  if (int error = calls_->MakeDirectoryAt(fd_, name, 0777); error < 0)
    RaiseSystemError(-error, "cannot make " + Shown(name));
}

void WorkDirectory::RemoveFolder(const std::string& name) {
  if (At(name) == Standing::kNothing) return;
  {
    // The inner block closes the folder's descriptor before the folder itself is removed.
    WorkDirectory folder = Folder(name);
    std::optional<ForeignName> left;
    for (const std::string& entry : folder.Names()) {
      try {
        folder.RemoveFile(entry);
      } catch (const ForeignName& foreign) {
        // Only the first foreign entry is kept, and the loop goes on to remove the remaining
        // files. A system error is not caught here and ends the removal at once.
        if (!left) left = foreign;
      }
    }
    // Raised before the UnlinkAt below, so a folder that still holds something foreign is not
    // touched.
    if (left) throw *left;
  }
  if (int error = calls_->UnlinkAt(fd_, name, AT_REMOVEDIR); error < 0 && error != -ENOENT)
    RaiseSystemError(-error, "cannot delete " + Shown(name));
}

void WorkDirectory::RemoveFile(const std::string& name) {
  struct stat info;
  const Standing standing = Look(name, &info);
  if (standing == Standing::kNothing) return;
  if (standing != Standing::kFile) throw ForeignName(Shown(name), KindOf(info));
  // ENOENT means the file went away after the look, which is the result wanted anyway.
  if (int error = calls_->UnlinkAt(fd_, name, 0); error < 0 && error != -ENOENT)
    RaiseSystemError(-error, "cannot delete " + Shown(name));
}

// The caller owns the returned descriptor. FStat describes what was really opened, so a pipe or
// device that took the name after an earlier look is closed again and reported as foreign.
int WorkDirectory::OpenRegular(const std::string& name, int flags, const std::string& doing) {
  // Never waits on a pipe that appeared at the name after the look.
  int fd = calls_->OpenAt(fd_, name, flags | O_NONBLOCK, 0666);
  if (fd < 0) RaiseSystemError(-fd, doing + Shown(name));
  struct stat info;
  int error = calls_->FStat(fd, &info);
  if (error == 0 && S_ISREG(info.st_mode)) return fd;
  calls_->Close(fd);
  if (error < 0) RaiseSystemError(-error, doing + Shown(name));
  throw ForeignName(Shown(name), KindOf(info));
}

int WorkDirectory::CreateFile(const std::string& name) {
  // O_EXCL makes the open fail if anything has the name, even a link that leads nowhere, so an
  // existing file is never opened or emptied here.
  return OpenRegular(name, O_RDWR | O_CREAT | O_EXCL, "cannot create ");
}

// The directory is not flushed here, unlike in WriteFlushed; a caller that needs the new name to
// survive a power loss must call Flush as well.
void WorkDirectory::WriteNew(const std::string& name, std::string_view bytes) {
  WriteAll(CreateFile(name), name, bytes);
}

void WorkDirectory::WriteFlushed(const std::string& name, std::string_view bytes) {
  Expect(name, Standing::kFile);
  WriteAll(OpenRegular(name, O_WRONLY | O_CREAT | O_TRUNC, "cannot write "), name, bytes);
  Flush();
}

void WorkDirectory::WriteAll(int fd, const std::string& name, std::string_view bytes) {
  // The helper closes `fd` on failure too, so only the name is left to clean up. Its error is
  // already positive, unlike those of calls_.
  if (int error = WriteFlushedAndClose(*calls_, fd, bytes)) {
    calls_->UnlinkAt(fd_, name, 0);
    RaiseSystemError(error, "cannot write " + Shown(name));
  }
}

std::string WorkDirectory::ReadFile(const std::string& name) {
  // A missing file passes this check, and the open below then reports it.
  Expect(name, Standing::kFile);
  int fd = OpenRegular(name, O_RDONLY, "cannot open ");
  std::string bytes;
  char buffer[4096];
  for (;;) {
    // The bytes gathered so far give the next offset, so a short read is simply continued: after
    // 4096 bytes the next read starts at 4096. Only a read of zero bytes ends the loop.
    ssize_t n = calls_->PRead(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
    if (n < 0) {
      calls_->Close(fd);
      RaiseSystemError(static_cast<int>(-n), "cannot read " + Shown(name));
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  calls_->Close(fd);
  return bytes;
}

// Neither name is looked at first, so callers that care what stands at `to` must check it
// themselves.
void WorkDirectory::Rename(const std::string& from, const std::string& to) {
  if (int error = calls_->RenameAt(fd_, from, fd_, to); error < 0)
    RaiseSystemError(-error, "cannot rename " + Shown(from) + " to " + to);
}

std::vector<std::string> WorkDirectory::Names() {
  std::vector<std::string> names;
  if (int error = calls_->ListDirectoryAt(fd_, &names); error < 0)
    RaiseSystemError(-error, "cannot read " + (shown_.empty() ? path_.string() : shown_));
  // Sorting makes the order independent of the file system, so RemoveFolder reports the same
  // foreign entry each time.
  std::sort(names.begin(), names.end());
  return names;
}

void WorkDirectory::Flush() {
  int error = calls_->FSync(fd_);
  // A file system that cannot flush a directory has nothing to flush.
  if (error < 0 && error != -EINVAL) RaiseSystemError(-error, "cannot flush " + path_.string());
}

std::string TemporaryName(const std::string& target, const std::string& suffix) {
  return "~" + target + "." + suffix + std::string(kTemporaryEnd);
}

bool IsTemporaryName(std::string_view name) {
  if (!name.starts_with('~') || !name.ends_with(kTemporaryEnd)) return false;
  name.remove_prefix(1);
  name.remove_suffix(kTemporaryEnd.size());
  // Eight hex digits, or two numbers joined by a dot, after the target's name.
  auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  auto all = [](std::string_view part, const auto& is) {
    return !part.empty() && std::all_of(part.begin(), part.end(), is);
  };
  const std::size_t last = name.rfind('.');
  // A dot at position 0 would mean an empty target name. Ruling it out also keeps `last - 1` below
  // from wrapping round.
  if (last == std::string_view::npos || last == 0) return false;
  const std::string_view end = name.substr(last + 1);
  if (end.size() == 8 && all(end, hex)) return true;
  // For "~account.tw.12.3.tmp" the text left is "account.tw.12.3": `end` is "3", and the part
  // between the last two dots is "12", so the name matches. "~account.tw.tmp" fails, as "tw" is
  // not a number.
  const std::size_t first = name.rfind('.', last - 1);
  return first != std::string_view::npos && first > 0 &&
         all(name.substr(first + 1, last - first - 1), digit) && all(end, digit);
}

}  // namespace tw
