#include "export/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "store/ErrnoMapping.h"

namespace tw {
namespace {

// Attempts at a free name for the new file before giving up.
constexpr int kNameAttempts = 100;

// Opens a new file of a name no other file has, in the directory of `path`.
int CreateBeside(SystemCalls& calls, const std::filesystem::path& path,
                 std::filesystem::path& created) {
  std::string stem = "." + path.filename().string() + "." + std::to_string(getpid()) + ".";
  int fd = -EEXIST;
  for (int attempt = 0; attempt < kNameAttempts && fd == -EEXIST; ++attempt) {
    created = path.parent_path() / (stem + std::to_string(attempt) + ".tmp");
    fd = calls.Open(created.string(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  }
  if (fd < 0) RaiseSystemError(-fd, "cannot write " + path.string());
  return fd;
}

int WriteAll(SystemCalls& calls, int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = calls.PWrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
    if (n == 0) return ENOSPC;
    if (n < 0) return static_cast<int>(-n);
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

void WriteReplacing(SystemCalls& calls, const std::filesystem::path& path,
                    const std::string& text) {
  std::filesystem::path created;
  int fd = CreateBeside(calls, path, created);
  int error = WriteAll(calls, fd, text);
  if (int close_error = calls.Close(fd); close_error < 0 && !error) error = -close_error;
  if (!error) {
    int rename_error = calls.Rename(created.string(), path.string());
    if (rename_error == 0) return;
    error = -rename_error;
  }
  calls.Unlink(created.string());
  RaiseSystemError(error, "cannot write " + path.string());
}

}  // namespace tw
