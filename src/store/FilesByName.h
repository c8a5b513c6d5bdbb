#pragma once
// The files of the data set on the data drive, by the names a save gave
// them, each opened once: for the history's look at what the files hold
// and for the writes of an undo. Every failing disk operation raises its
// error code.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "store/DataFiles.h"

namespace tw {

class FilesByName {
 public:
  explicit FilesByName(DataFiles& files) : files_(files) {}

  // The file's length in bytes; 0 when it is not there.
  std::int64_t Size(const std::string& name, int record_length);
  // Record `record` as it lies in the file (zeros past its end).
  std::string Record(const std::string& name, int record_length, int record);
  // The file opened for writing (made when missing).
  std::shared_ptr<RandomFile> ForWriting(const std::string& name, int record_length);

 private:
  // Null when the file is not there.
  RandomFile* ForReading(const std::string& name, int record_length);

  DataFiles& files_;
  std::map<std::string, std::shared_ptr<RandomFile>> open_;  // by FoldedName
};

}  // namespace tw
