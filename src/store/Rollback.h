#pragma once
// The rollback file of a save. Before a save writes its first record, it
// puts beside the data files what it is about to overwrite (the old bytes of
// every record and the old length of every file) and flushes that to the
// device. While the file exists the data files may hold part of a save;
// putting the old state back and removing the file leaves them as they were
// before it. A rollback file cut short was still being written: no data file
// had been touched yet.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/Disk.h"

namespace tw {

// Neither a data file ("*.dat") nor a settings file ("*.tw"), so erasing a
// data set never takes it.
inline constexpr const char* kRollbackFile = "rollback.twr";

struct OldRecord {
  int record;
  std::vector<std::uint8_t> bytes;  // the record as it was (zeros past the old end)
};

// One data file as it was before the save.
struct OldFile {
  std::string name;  // as the file slots name it, without the drive
  int record_length;
  std::int64_t length;
  std::vector<OldRecord> records;
};

using Rollback = std::vector<OldFile>;

std::string EncodeRollback(const Rollback& rollback);
// Nothing when the bytes are not one whole rollback.
std::optional<Rollback> DecodeRollback(std::string_view bytes);

// Writes each file's old records back, cuts it to its old length and
// flushes it; `file_of` gives the open file for each.
void PutBack(const Rollback& rollback, const std::function<RandomFile&(const OldFile&)>& file_of);

enum class Replay {
  kNothing,  // no rollback file
  kUndone,   // the files are as before the unfinished save; the rollback file is gone
  kFailed,   // the rollback file is still there (the files may hold part of a save)
};

// Undoes the save a rollback file on `drive` ("" or "A:".."D:") tells of.
// A directory that cannot be reached raises its error.
Replay ReplayRollback(Disk& disk, const std::string& drive);

}  // namespace tw
