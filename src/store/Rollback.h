#pragma once
// The rollback file of a save. Before a save writes its first record, it
// puts beside the data files what it is about to overwrite (the old bytes of
// every record and the old length of every file) and flushes that to the
// device. While the file exists the data files may hold part of a save;
// putting the old state back and removing the file leaves them as they were
// before it. A rollback file cut short was still being written: no data file
// had been touched yet. A record that began past its file's old end was
// appended: its old length is all that undoing it needs, and the file holds
// no bytes for it (the files of earlier versions, which do, still read).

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
  // The record as it was (zeros past the old end); empty for one appended.
  std::vector<std::uint8_t> bytes;
};

// One data file as it was before the save.
struct OldFile {
  std::string name;  // as the file slots name it, without the drive
  int record_length;
  std::int64_t length;
  std::vector<OldRecord> records;
};

// True when `record` began before the file's old end: it has old bytes to
// put back. One that began past it was appended, and the cut takes it.
inline bool WasThere(const OldFile& file, int record) {
  return (std::int64_t{record} - 1) * file.record_length < file.length;
}

using Rollback = std::vector<OldFile>;

std::string EncodeRollback(const Rollback& rollback);
// Nothing when the bytes are not one whole rollback.
std::optional<Rollback> DecodeRollback(std::string_view bytes);

// Writes each file's old records back, cuts it to its old length and
// flushes it; `file_of` gives the open file for each.
void PutBack(const Rollback& rollback, const std::function<RandomFile&(const OldFile&)>& file_of);

}  // namespace tw
