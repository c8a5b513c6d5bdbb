#pragma once
// A random file on an open file descriptor. Every write goes straight to the
// file with pwrite (nothing is buffered), so a write that returns has reached
// the file and a failing one raises its error at once. Reads come from the
// disk, or, for an entry file opened with Reads::kEntriesFromMemory, from a
// window of the file kept in step with every write (ReadWindow.h).

#include <filesystem>
#include <memory>
#include <string>

#include "store/Disk.h"
#include "store/SystemCalls.h"

namespace tw {

// Record numbers above this raise the bad-record-number error: no data file
// comes near it, and the byte offsets stay far inside any file system's range.
inline constexpr int kMaxRecordNumber = 16777215;

// Opens `path` (read and write, created when missing; or read only, never
// created). `shown_name` is the name used in error messages.
std::unique_ptr<RandomFile> OpenDiskFile(std::shared_ptr<SystemCalls> calls,
                                         const std::filesystem::path& path,
                                         const std::string& shown_name, int record_length,
                                         bool read_only, Reads reads = Reads::kFromDisk);

}  // namespace tw
