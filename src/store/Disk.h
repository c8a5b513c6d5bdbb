#pragma once
// Disk services: drive letters, case-insensitive file names, fixed-length
// random files, text files, deletion and renaming. Every failing operation
// raises its error code (ErrorCode.h) through one mapping from system errors.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/Backups.h"
#include "store/DirectoryLock.h"

namespace tw {

// Where the current drive and the letters A: to D: are.
struct Drives {
  std::filesystem::path current = ".";
  std::optional<std::filesystem::path> letters[4];  // A, B, C, D

  // Letters from the directories set for A: to D: (TALLYWIX_DRIVE_A.._D;
  // empty: no directory), relative ones resolved against `base`.
  static Drives FromSettings(const std::filesystem::path& current,
                             const std::filesystem::path& base,
                             const std::array<std::string, 4>& letter_dirs);
};

// One random-access file of fixed-length records. Record n lies at byte
// (n - 1) x length; reading past the end yields zero bytes.
class RandomFile {
 public:
  virtual ~RandomFile() = default;
  virtual void Read(int record, std::uint8_t* bytes) = 0;
  virtual void Write(int record, const std::uint8_t* bytes) = 0;
  // Flushes the file's writes to the device.
  virtual void Sync() = 0;
  // Cuts the file to `length` bytes (or lengthens it with zeros).
  virtual void Truncate(std::int64_t length) = 0;
  virtual int record_length() const = 0;
  // Opened for reading only: every write raises the write-protected error.
  virtual bool read_only() const { return false; }
  // The length of the file in bytes, and in records (a last record cut short
  // counts as one).
  virtual std::int64_t size_in_bytes() = 0;
  int record_count() {
    return static_cast<int>((size_in_bytes() + record_length() - 1) / record_length());
  }
};

// A sequential text file opened for reading. Items and lines past the end
// raise error 62 (input past end).
class TextReader {
 public:
  virtual ~TextReader() = default;
  // One item: leading blanks skipped; a quoted item runs to its closing
  // quote (a doubled quote inside stands for one); otherwise up to the next
  // comma or line end.
  virtual std::string ReadItem() = 0;
  // One whole line, without its line end (CR LF, LF or CR).
  virtual std::string ReadLine() = 0;
  // True when nothing is left (it may read ahead to tell).
  virtual bool AtEnd() = 0;
};

class SystemCalls;
class WorkDirectory;
class WorkFile;

// How the reads of a random file are served.
enum class Reads {
  kFromDisk,  // each read is a read of the disk
  // An entry file's entries (every record after record 1) from a window of
  // the file in memory (ReadWindow.h), refilled from the disk when a read
  // falls outside it; record 1, the header, is read from the disk each time.
  // Writes still go to the disk at once and update the window.
  kEntriesFromMemory,
};

class Disk {
 public:
  // `calls` are the system calls the disk makes (the real ones when null);
  // tests pass ones that fail on demand.
  explicit Disk(Drives drives, std::shared_ptr<SystemCalls> calls = nullptr);
  virtual ~Disk();

  const Drives& drives() const { return drives_; }
  // True when the letter (A-D, either case) has a directory set.
  bool HasDrive(char letter) const;

  // `name` may start with a drive ("B:check1.dat"). A letter without a
  // directory raises 68; one whose directory is missing raises 71.
  std::unique_ptr<RandomFile> OpenRandom(std::string_view name, int record_length,
                                         Reads reads = Reads::kFromDisk);
  // An existing file for reading only (missing: 53); it is never created.
  std::unique_ptr<RandomFile> OpenRandomReadOnly(std::string_view name, int record_length,
                                                 Reads reads = Reads::kFromDisk);
  // A text file read as far as its reader is asked (TextFile.h). Missing, or
  // anything but a regular file (a directory, a pipe, a device): 53.
  std::unique_ptr<TextReader> OpenText(std::string_view name);
  // A whole file's bytes; missing, or no regular file: 53.
  std::string ReadBytes(std::string_view name);
  // Writes a whole text file, each line ended by CR LF. The text goes to a
  // new work file of its own, flushed to the device, which then takes the
  // old one's place in one step (a link at the name is replaced, never
  // written through), so a failed write or a power loss leaves the old file
  // whole.
  void WriteText(std::string_view name, const std::vector<std::string>& lines);
  // The same for a text given whole, byte for byte.
  void WriteWholeText(std::string_view name, const std::string& text);
  // Deletes every spelling of the name; none there: 53.
  void Delete(std::string_view name);
  // "*.dat" etc, case-insensitive; a pattern that matches nothing does nothing.
  // The names in `keep` (in any spelling) stay.
  void DeletePattern(std::string_view pattern, const std::vector<std::string>& keep = {});
  // One atomic step over the file `to` stands for; other spellings of `to`
  // are removed after it, so no case twins are left. `from` missing: 53.
  void Rename(std::string_view from, std::string_view to);
  bool Exists(std::string_view name);

  // A new, empty work file (WorkFile.h) for a file that is to replace
  // another; a stale work file of that name, in any case, is removed first,
  // and anything else there (a link, a pipe, a folder) stops it.
  std::unique_ptr<WorkFile> CreateWorkFile(std::string_view name, int record_length);
  // Puts a work file in the place of `target` (whatever its case), which
  // lies in the same directory: writes it out and flushes it to the disk,
  // renames it over the target in one step, then flushes the directory.
  // Until the rename the target is untouched; a failing step raises its
  // error, and a call again carries on from that step.
  void PutInPlace(WorkFile& work, std::string_view target);
  // The path a name stands for, whatever the case of the file on disk.
  std::filesystem::path Resolve(std::string_view name);
  // The directory `drive` ("" or "A:".."D:") stands for, found without a
  // system call; none for a letter without one.
  std::optional<std::filesystem::path> DirectoryOfDrive(std::string_view drive) const;

  // The directory of drive `drive` ("" or "A:".."D:") opened for the
  // program's work names (WorkNames.h).
  WorkDirectory WorkDirectoryOf(std::string_view drive);
  // Moves the file `name` of the work folder `from` into the place of the
  // file `to` stands for (whatever its case) in one step; other spellings
  // of `to` go after it.
  void MoveIn(WorkDirectory& from, const std::string& name, std::string_view to);

  // One program per data directory (DirectoryLock.h): the current drive's
  // directory is held for the whole run, the directory of the drive letter
  // in force ("" for none, else "A:".."D:") while it is in force. A drive
  // whose directory is not there yet is held at its first use. Both raise
  // DirectoryInUse when another program holds the directory.
  // Copies the files of drive `drive` ("" or "A:".."D:") that match any of
  // `patterns` ("*.dat", "check1.dat"; any case) into a new backup before a
  // utility erases or replaces them (Backups.h); no backup when none
  // matches. Raises the error code of a failing step; the drive is only read.
  // Returns the backup's folder, "" when none was taken.
  std::filesystem::path BackUp(std::string_view drive, const std::vector<std::string>& patterns,
                               BackupReason reason);
  // Where the backups of the data directories go; "" (the start) for
  // nowhere, and every backup fails.
  void set_backups_root(std::filesystem::path root) { backups_root_ = std::move(root); }
  Backups backups() const { return Backups(backups_root_, calls_); }

  void HoldHome();
  void HoldDrive(std::string_view drive);
  DirectoryLocks& locks() { return locks_; }
  const DirectoryLocks& locks() const { return locks_; }

 private:
  // The directory a name's drive stands for and the file name after it.
  std::filesystem::path DirectoryOf(std::string_view name, std::string* file_name);
  // `temp` takes the place of the file `target` stands for, then the other
  // spellings of the target go.
  void ReplaceFile(const std::filesystem::path& temp, const std::filesystem::path& dir,
                   const std::string& target);
  // The rename of ReplaceFile and MoveIn: `from` in the open directory
  // `from_dir` (or AT_FDCWD) takes the target's place; returns the path it
  // now has.
  std::filesystem::path RenameOver(int from_dir, const std::string& from,
                                   const std::filesystem::path& dir, const std::string& target);
  void RemoveTwins(const std::filesystem::path& dir, const std::string& target,
                   const std::filesystem::path& kept);
  void FlushDirectory(const std::filesystem::path& dir);

  Drives drives_;
  std::shared_ptr<SystemCalls> calls_;
  std::filesystem::path backups_root_;
  DirectoryLocks locks_;
  std::optional<int> drive_to_hold_;  // the index of a letter in force but not yet held
};

}  // namespace tw
