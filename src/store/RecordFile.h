#pragma once
// A file of the data set beside the checkbook's own, of fixed-length records
// from record 1 (the statements kept, the budgets, the expected income). It
// is made empty on its first write; a file not there yet holds no records.
// Its writes take part in the save in progress (Save.h) as the slots'
// records do, so one save can change it together with a check file, and a
// read within a save sees what the save holds. Every failing disk operation
// raises its error code.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "store/DataFiles.h"

namespace tw {

class RecordFile {
 public:
  // `name` without the drive; the file is looked for on the data drive of
  // `files` as it is when each operation runs.
  RecordFile(DataFiles& files, std::string name, int record_length);

  const std::string& name() const { return name_; }
  int record_length() const { return record_length_; }

  // The records in the file and those the save in progress appends.
  int record_count();
  // Bytes past the last whole record: the file was cut short (or is not a
  // file of this layout), and nothing should be written to it.
  bool cut_short();
  // Record `record` (1 = the first); zeros past the end.
  std::vector<std::uint8_t> Read(int record);
  // `bytes` must be one record long.
  void Write(int record, const std::vector<std::uint8_t>& bytes);
  // The file's length in bytes as it is on the disk (0 when not there).
  std::int64_t size_in_bytes();
  // Cuts the file to `length` bytes, as part of the save in progress.
  void Cut(std::int64_t length);

 private:
  // The file opened for reading (null when it is not there) or for writing
  // (made when missing), reopened when the drive changed.
  RandomFile* ForReading();
  const std::shared_ptr<RandomFile>& ForWriting();

  DataFiles& files_;
  std::string name_;
  int record_length_;
  std::shared_ptr<RandomFile> file_;
  std::string opened_on_;  // the data drive `file_` was opened on
  bool writable_ = false;
};

}  // namespace tw
