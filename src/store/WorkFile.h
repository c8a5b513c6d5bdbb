#pragma once
// A new file built whole beside the file it is to replace, then put in that
// file's place in one step (Disk::PutInPlace), so the old file stays whole
// and readable until the new one is complete on the disk. The work file is
// created new and exclusively: a stale work file left at its name is
// removed first, and anything else there (a link, a pipe, a folder) is not
// the program's: it is left alone and stops the work file (ForeignName,
// WorkNames.h). Its records are held in memory until it is put in place; a
// work file that never takes its place is removed when it goes.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "store/SystemCalls.h"

namespace tw {

class Disk;

// The work file of sort and pack, beside the file it replaces.
inline constexpr const char* kSortWorkFile = "SORT.DAT";

class WorkFile {
 public:
  // Made by Disk::CreateWorkFile.
  WorkFile(std::shared_ptr<SystemCalls> calls, std::filesystem::path dir, std::string name,
           int record_length);
  ~WorkFile();
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  // Record n at byte (n - 1) x length, as in a random file; records never
  // written are zeros.
  void Write(int record, const std::uint8_t* bytes);
  // Room for `records` records, taken before they are written.
  void Reserve(int records);
  int record_length() const { return length_; }
  // Removes the file now: it is not to be used.
  void Remove();

 private:
  friend class Disk;
  // kBuilding: records in memory. kOnDisk: written, flushed and closed.
  // kRenamed: in the target's place. kLasting: the directory flushed too.
  enum class Stage { kBuilding, kOnDisk, kRenamed, kLasting, kRemoved };

  void Create();
  // Writes the records out, flushes and closes the file. A failure removes
  // the file, and the next call starts again with a new one.
  void WriteOut();
  void CloseAndUnlink();
  std::filesystem::path path() const { return dir_ / name_; }

  std::shared_ptr<SystemCalls> calls_;
  std::filesystem::path dir_;
  std::string name_;
  int length_;
  int fd_ = -1;
  Stage stage_ = Stage::kBuilding;
  std::vector<std::uint8_t> bytes_;
  std::filesystem::path destination_;  // the file it replaces, once renamed
};

}  // namespace tw
