#pragma once
// The names the program makes for its own work in a data directory: the
// folders of a new data set, the rollback file of a save, the work file of
// sort and pack, temporary files. Each is looked at, made, opened, renamed
// and removed relative to the directory's descriptor, never through a link.
// Whatever stands at such a name and is not of the kind the program makes
// there (a link, a pipe, a device, a file where it makes a folder or a
// folder where it makes a file) is not the program's: it is left alone, and
// the step that met it raises ForeignName.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/SystemCalls.h"
#include "text/ErrorCode.h"

namespace tw {

// What stands at a name, as the program sees it; kOther is anything that
// is neither a regular file nor a folder, a link to either included.
enum class Standing { kNothing, kFile, kFolder, kOther };

// Something at a work name that is not the program's. Its code is the bad
// file name (64), told on the screens as a bad path or file name.
class ForeignName : public DeviceError {
 public:
  // `name` as the user finds it ("newset.ready/check1.dat"), `kind` what
  // stands there ("a link").
  ForeignName(std::string name, std::string kind);
  const std::string& name() const { return name_; }
  // "newset.part (a link)".
  std::string Described() const { return name_ + " (" + kind_ + ")"; }

 private:
  std::string name_;
  std::string kind_;
};

// A directory of a data drive, or a folder of the program's own in one,
// held open by its descriptor.
class WorkDirectory {
 public:
  // Opens the directory `path`; a link to it is followed (the user may
  // link the data directory). `shown` goes before the names in messages
  // (a drive, "B:"). Raises the error of the open.
  WorkDirectory(std::shared_ptr<SystemCalls> calls, const std::filesystem::path& path,
                std::string shown = {});
  ~WorkDirectory();
  WorkDirectory(WorkDirectory&& other) noexcept;
  WorkDirectory(const WorkDirectory&) = delete;
  WorkDirectory& operator=(const WorkDirectory&) = delete;
  WorkDirectory& operator=(WorkDirectory&&) = delete;

  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }

  Standing At(const std::string& name);
  // Raises ForeignName unless nothing or `kind` stands at `name`.
  void Expect(const std::string& name, Standing kind);

  // The folder `name` of the program's own, opened (missing: 53).
  WorkDirectory Folder(const std::string& name);
  // A new folder; whatever stands at the name already raises.
  void MakeFolder(const std::string& name);
  // Removes the folder `name` of the program's own and the files in it.
  // Nothing there: nothing happens. Anything else in it is left, and so is
  // the folder, and the first such thing raises ForeignName.
  void RemoveFolder(const std::string& name);
  // Removes the file `name` of the program's own; nothing there: nothing
  // happens.
  void RemoveFile(const std::string& name);

  // A new file at `name`, where nothing stood, open for reading and
  // writing; returns its descriptor.
  int CreateFile(const std::string& name);
  // Writes a whole new file at `name`, where nothing stood, and flushes it
  // to the device; on failure nothing of it is left.
  void WriteNew(const std::string& name, std::string_view bytes);
  // Writes a whole file at `name` in place (made, or emptied first) and
  // flushes it and its directory entry to the device; on failure nothing
  // of it is left.
  void WriteFlushed(const std::string& name, std::string_view bytes);
  // The bytes of the file `name` of the program's own; missing: 53.
  std::string ReadFile(const std::string& name);

  // Renames `from` to `to`, both in this directory, in one step.
  void Rename(const std::string& from, const std::string& to);
  std::vector<std::string> Names();
  // Flushes the directory, so that names made, renamed or removed in it
  // stay so after a power loss.
  void Flush();

 private:
  WorkDirectory(std::shared_ptr<SystemCalls> calls, int fd, std::filesystem::path path,
                std::string shown);
  Standing Look(const std::string& name, struct stat* info);
  // Opens `name` by `flags`, which must find or make a regular file there.
  // `doing` begins the message of a failure ("cannot write ").
  int OpenRegular(const std::string& name, int flags, const std::string& doing);
  // Writes `bytes` to the new or emptied file `fd` at `name`, flushes and
  // closes it; on failure removes it and raises.
  void WriteAll(int fd, const std::string& name, std::string_view bytes);
  std::string Shown(const std::string& name) const { return shown_ + name; }

  std::shared_ptr<SystemCalls> calls_;
  int fd_;
  std::filesystem::path path_;
  std::string shown_;
};

// The name of a temporary file beside `target` while a new version of it is
// written: "~account.tw.1f3a9c07.tmp". `suffix` is eight hex digits or two
// numbers joined by a dot; the name matches no pattern of the data set.
std::string TemporaryName(const std::string& target, const std::string& suffix);
// True for a name TemporaryName makes.
bool IsTemporaryName(std::string_view name);

}  // namespace tw
