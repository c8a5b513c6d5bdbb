#include "cli/FirstRun.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "store/DataFiles.h"
#include "store/NewFiles.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A directory's entries reach the disk: the new set's before the rename shows
// them, the rename itself after.
void SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A fresh directory beside `dir`, hidden, that only this run knows.
std::string MakeSiblingDirectory(const fs::path& dir, fs::path& made) {
  std::string pattern = (dir.parent_path() / ("." + dir.filename().string() + ".new-XXXXXX"));
  if (::mkdtemp(pattern.data()) == nullptr) return std::strerror(errno);
  made = pattern;
  return "";
}

// Fills `building`, then gives it the name `dir`.
std::string FillAndRename(const fs::path& building, const fs::path& dir, const FillStep& fill) {
  try {
    fill(building);
  } catch (const DeviceError& e) {
    return e.what();
  }
  SyncDirectory(building);
  if (::rename(building.c_str(), dir.c_str()) != 0) {
    const int error = errno;
    // Another run got there first: a directory that holds something stands.
    std::error_code ec;
    if ((error == ENOTEMPTY || error == EEXIST) && fs::is_directory(dir, ec)) return "";
    return std::strerror(error);
  }
  SyncDirectory(dir.parent_path());
  return "";
}

}  // namespace

void FillWithNewDataSet(const fs::path& dir) {
  Disk disk(Drives{dir, {}});
  DataFiles files(disk);
  StartNewDataSet(files);
}

std::string MakeFilledDirectory(const fs::path& dir, const FillStep& fill) {
  std::error_code ec;
  fs::create_directories(dir.parent_path(), ec);
  if (ec) return ec.message();
  fs::path building;
  if (std::string why = MakeSiblingDirectory(dir, building); !why.empty()) return why;
  std::string why = FillAndRename(building, dir, fill);
  fs::remove_all(building, ec);  // gone already when the rename took place
  return why;
}

std::string EmptyDirectoryHint(const fs::path& dir) {
  std::error_code ec;
  if (!fs::is_empty(dir, ec) || ec) return "";
  return dir.string() +
         " is empty; make the data files with \"Start New Data Files\" (main menu 3, then 8)";
}

}  // namespace tw
