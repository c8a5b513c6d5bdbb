/*
 * Keeps one open file per folded name, shared by reads and writes, and replaces it when a request
 * needs another record length or write access. Size and Record both go through ForReading, which
 * never creates a file.
 */
#include "store/FilesByName.h"

#include "store/FileNames.h"

namespace tw {

RandomFile* FilesByName::ForReading(const std::string& name, int record_length) {
  auto& file = open_[FoldedName(name)];
  if (file && file->record_length() == record_length) return file.get();
  const std::string path = files_.data_drive + name;
  // The map entry stays null for a missing file, so a later call asks the disk again.
  if (!files_.disk().Exists(path)) return nullptr;
  file = files_.disk().OpenRandomReadOnly(path, record_length);
  return file.get();
}

std::shared_ptr<RandomFile> FilesByName::ForWriting(const std::string& name, int record_length) {
  auto& file = open_[FoldedName(name)];
  if (!file || file->read_only() || file->record_length() != record_length)
    file = files_.disk().OpenRandom(files_.data_drive + name, record_length);
  return file;
}

std::int64_t FilesByName::Size(const std::string& name, int record_length) {
  RandomFile* file = ForReading(name, record_length);
  return file ? file->size_in_bytes() : 0;
}

std::string FilesByName::Record(const std::string& name, int record_length, int record) {
  // A missing file thus gives the same zeros as a record past the end.
  std::string bytes(static_cast<std::size_t>(record_length), '\0');
  RandomFile* file = ForReading(name, record_length);
  if (file) file->Read(record, reinterpret_cast<std::uint8_t*>(bytes.data()));
  return bytes;
}

}  // namespace tw
