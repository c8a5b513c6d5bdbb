#pragma once
// Backups of data directories, taken before a utility erases or replaces
// files: each backup is a folder of plain copies named by its time and what
// it was taken before ("2024-05-01T12-30-05.000-sort"), in one folder per
// data directory under the backups root. A backup is built whole in a work
// folder, flushed, and only then renamed to its name, so a folder of that
// name is always complete; a kill leaves at most the work folder, removed
// at the next backup. Old backups go the same way round: renamed out of the
// listing first, then emptied. The newest ten of a directory are kept, and
// with them the newest one taken before new data files, which later sorts
// and packs never push out. Below the root, every folder and file is reached
// from its folder's descriptor, never through a link (BackupFolder.h).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "store/BackupFolder.h"
#include "store/SystemCalls.h"

namespace tw {

enum class BackupReason { kNewDataFiles, kSort, kPack };

inline constexpr int kBackupsKept = 10;

struct Backup {
  std::filesystem::path folder;
  BackupReason reason;
  std::vector<std::string> files;  // sorted
};

struct BackupsFound {
  std::vector<Backup> backups;     // the complete ones, oldest first
  std::vector<NotOurs> strangers;  // what lies at the backups' names that is not the program's
};

class Backups {
 public:
  // `root` is where the folders of the data directories go; "" when the
  // environment gives no place for it (every backup then fails).
  Backups(std::filesystem::path root, std::shared_ptr<SystemCalls> calls);

  // The folder of a data directory's backups: its last name and a hash of
  // its whole path, so that two directories never share one.
  std::filesystem::path FolderOf(const std::filesystem::path& data_dir) const;

  // Copies `files` (names in `data_dir`) into a new backup and evicts the
  // ones no longer kept. Raises the error code of a failing step, leaving
  // no part of the new backup among the backups (at most the work folder,
  // when even its removal fails); the data directory is only read.
  // Anything at the backups' names that is not the program's raises
  // NotOurs before anything is made or removed.
  std::filesystem::path Make(const std::filesystem::path& data_dir,
                             const std::vector<std::string>& files, BackupReason reason);

  // The complete backups of a data directory, oldest first.
  std::vector<Backup> List(const std::filesystem::path& data_dir) const;
  // The same, with what was found at the backups' names that is not the
  // program's, left alone.
  BackupsFound Look(const std::filesystem::path& data_dir) const;

 private:
  std::filesystem::path root_;
  std::shared_ptr<SystemCalls> calls_;
};

// "new-data-files", "sort", "pack": the end of a backup folder's name.
std::string ReasonName(BackupReason reason);

}  // namespace tw
