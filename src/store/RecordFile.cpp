/*
 * Reads and writes one named file of fixed-length records through a single cached handle, opened
 * at first use and reopened when the data drive changes. Reads ask the save in progress for a held
 * record before they turn to the disk. Writes and cuts go through DataFiles with the shared
 * handle, so they join that save.
 */
#include "store/RecordFile.h"

#include <algorithm>

#include "text/ErrorCode.h"

namespace tw {

RecordFile::RecordFile(DataFiles& files, std::string name, int record_length)
    : files_(files), name_(std::move(name)), record_length_(record_length) {}

RandomFile* RecordFile::ForReading() {
  // A handle opened for writing serves reads too; only ForWriting replaces a read-only one.
  if (file_ && opened_on_ == files_.data_drive) return file_.get();
  file_.reset();
  writable_ = false;
  const std::string path = files_.data_drive + name_;
  if (!files_.disk().Exists(path)) return nullptr;
  file_ = files_.disk().OpenRandomReadOnly(path, record_length_);
  opened_on_ = files_.data_drive;
  return file_.get();
}

const std::shared_ptr<RandomFile>& RecordFile::ForWriting() {
  if (!file_ || !writable_ || opened_on_ != files_.data_drive) {
    file_.reset();
    file_ = files_.disk().OpenRandom(files_.data_drive + name_, record_length_);
    opened_on_ = files_.data_drive;
    writable_ = true;
  }
  return file_;
}

int RecordFile::record_count() {
  RandomFile* file = ForReading();
  const int on_disk = file ? file->record_count() : 0;
  // With 4 records on disk and record 6 held by the save, the count is 6.
  return std::max(on_disk, files_.LastHeldRecord(name_));
}

bool RecordFile::cut_short() {
  RandomFile* file = ForReading();
  // With 100-byte records, a file of 250 bytes leaves 50 over and counts as cut short.
  return file && file->size_in_bytes() % record_length_ != 0;
}

std::vector<std::uint8_t> RecordFile::Read(int record) {
  std::vector<std::uint8_t> bytes(record_length_, 0);
  if (files_.FindHeldRecord(name_, record, bytes.data())) return bytes;
  // A record past the end reads as zeros.
  if (RandomFile* file = ForReading()) file->Read(record, bytes.data());
  return bytes;
}

void RecordFile::Write(int record, const std::vector<std::uint8_t>& bytes) {
  if (static_cast<int>(bytes.size()) != record_length_)
    RaiseError(err::kBadRecordNumber, name_ + ": a record of the wrong length");
  files_.PutRecord(name_, ForWriting(), record, bytes.data());
}

std::int64_t RecordFile::size_in_bytes() {
  RandomFile* file = ForReading();
  return file ? file->size_in_bytes() : 0;
}

void RecordFile::Cut(std::int64_t length) {
  files_.CutFile(name_, ForWriting(), length);
}

}  // namespace tw
