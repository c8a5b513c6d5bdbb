/*
 * Collects fixed-length records in memory and puts them out as one new file in a directory. The
 * name is claimed on the disk as soon as the object is made, but the bytes follow only in
 * WriteOut. stage_ decides whether the destructor still has a file of its own to delete.
 */
#include "store/WorkFile.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

#include "store/DiskFile.h"
#include "store/ErrnoMapping.h"
#include "store/FileNames.h"
#include "store/WorkNames.h"
#include "text/ErrorCode.h"

namespace tw {

WorkFile::WorkFile(std::shared_ptr<SystemCalls> calls, std::filesystem::path dir, std::string name,
                   int record_length)
    : calls_(std::move(calls)),
      dir_(std::move(dir)),
      name_(std::move(name)),
      length_(record_length) {
  // If this raises, the destructor does not run, so whatever stopped the creation is not unlinked.
  Create();
}

WorkFile::~WorkFile() {
  // Once renamed, the file is no longer this object's to delete, and after Remove it is already
  // gone.
  if (stage_ == Stage::kBuilding || stage_ == Stage::kOnDisk) CloseAndUnlink();
}

void WorkFile::Write(int record, const std::uint8_t* bytes) {
  if (record < 1 || record > kMaxRecordNumber)
    RaiseError(err::kBadRecordNumber,
               "bad record number " + std::to_string(record) + " in " + name_);
  // With a length of 128, record 3 starts at byte 256 and the buffer grows to 384; resize fills
  // skipped records with zeros.
  std::size_t start = static_cast<std::size_t>(record - 1) * length_;
  try {
    if (bytes_.size() < start + length_) bytes_.resize(start + length_);
  } catch (const std::bad_alloc&) {
    RaiseError(err::kOutOfMemory, "no memory for " + name_);
  }
  std::memcpy(bytes_.data() + start, bytes, length_);
}

void WorkFile::Reserve(int records) {
  try {
    bytes_.reserve(static_cast<std::size_t>(records) * length_);
  } catch (const std::bad_alloc&) {
    RaiseError(err::kOutOfMemory, "no memory for " + name_);
  } catch (const std::length_error&) {
    RaiseError(err::kOutOfMemory, "no memory for " + name_);
  }
}

void WorkFile::Remove() {
  if (fd_ >= 0) calls_->Close(fd_);
  fd_ = -1;
  // A file already gone counts as removed. After any other error the stage stays as it was, so the
  // destructor tries again.
  if (int error = calls_->Unlink(path().string()); error < 0 && error != -ENOENT)
    RaiseSystemError(-error, "cannot delete " + name_);
  stage_ = Stage::kRemoved;
}

// Every spelling of the name goes first, once all of them are found to be
// stale work files; the exclusive create then refuses anything that
// appeared in between.
void WorkFile::Create() {
  WorkDirectory dir(calls_, dir_);
  const std::vector<std::string> stale = SpellingsIn(*calls_, dir_, name_);
  for (const std::string& spelling : stale) dir.Expect(spelling, Standing::kFile);
  for (const std::string& spelling : stale) dir.RemoveFile(spelling);
  fd_ = dir.CreateFile(name_);
}

void WorkFile::WriteOut() {
  if (stage_ != Stage::kBuilding) return;
  // Only a failed earlier try gets here without a descriptor; the records are still in bytes_, so
  // they can be written again.
  if (fd_ < 0) Create();
  const std::string_view bytes(reinterpret_cast<const char*>(bytes_.data()), bytes_.size());
  const int error = WriteFlushedAndClose(*calls_, fd_, bytes);
  fd_ = -1;  // released even when the close fails
  if (error) {
    // A failed flush may have lost written data: the next try starts afresh.
    CloseAndUnlink();
    RaiseSystemError(error, "cannot write " + name_);
  }
  stage_ = Stage::kOnDisk;
}

void WorkFile::CloseAndUnlink() {
  if (fd_ >= 0) calls_->Close(fd_);
  fd_ = -1;
  calls_->Unlink(path().string());
}

}  // namespace tw
