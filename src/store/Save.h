#pragma once
// A save: the records one operation of the programs writes reach the data
// files all together or not at all, whether the disk fails, the program is
// killed or the power goes between two of them.
//
//   SaveWhole(files, [&] {
//     files.AppendEntry();
//     files.ApplyToBalance();
//   });
//
// While `writes` runs, the data-file operations it calls (WriteEntry,
// AppendEntry, ApplyToBalance, WriteHeader, AppendInvestEntry,
// WriteInvestHeader, WriteName, WriteNextNameRecord) write nothing: each
// record is encoded and held, and reads of a held record see it. `writes`
// may also change the file in a slot (OpenUnpaidFile, OpenAccountFiles), so
// one save can cover a check and the bill it pays. A value that cannot be
// written (an amount beyond the disk's number format) therefore fails before
// the disk is touched. Then the old bytes of every record and the old length
// of every file go to the rollback file (Rollback.h), flushed to the device;
// the records are written in place and flushed; the rollback file goes. All
// that while the save holds the save lock (SaveLock.h), so that a reader of
// the data set sees it whole or not at all.
//
// When any step fails, the files are put back as they were and so is the
// in-memory state of `files` (the header, CurrentEntry, NextNameRecord, the
// files in the slots); then the error is raised, so the error handler's retry
// runs `writes` again from the same start. Signals that would end the program
// wait until the save is complete or undone. A save inside a save is part of
// the outer one. The screen programs run a save as one step of the handler
// (AttemptSave, kit/SaveStep.h).
//
// Every save that changes a byte is kept in the history of saves
// (History.h) by the same whole save: the records it changed, before and
// after, under the name the program gives it (SaveName.h); a save inside
// a save is kept under the outer one's name. Name each save by the program
// as the user knows it, a word or two:
//
//   SaveWhole(files, {"reconcile"}, [&] { ... });
//
// A save named nothing is kept as "save"; a record written outside any
// save (DataFiles::PutRecord, RecordFile::Write) is a save of its own.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/DataFiles.h"
#include "store/SaveName.h"

namespace tw {

void SaveWhole(DataFiles& files, const std::function<void()>& writes);
void SaveWhole(DataFiles& files, const SaveName& name, const std::function<void()>& writes);

// The records of a save in progress, by file.
class HeldWrites {
 public:
  struct File {
    std::string name;  // as the slot names it, without the drive
    std::shared_ptr<RandomFile> file;
    std::map<int, std::vector<std::uint8_t>> records;
    // The length the file is cut to before its records are written (an
    // undo takes back what a save appended); none when it is not cut.
    std::optional<std::int64_t> cut_to;
  };

  void Hold(const std::string& name, const std::shared_ptr<RandomFile>& file, int record,
            const std::uint8_t* bytes);
  void Cut(const std::string& name, const std::shared_ptr<RandomFile>& file, std::int64_t length);
  // Copies the held record to `bytes`; false when none is held.
  bool Find(const std::string& name, int record, std::uint8_t* bytes) const;
  // The highest record held for the file, 0 when none.
  int LastRecord(const std::string& name) const;
  const std::vector<File>& files() const { return files_; }

 private:
  const File* Of(const std::string& name) const;
  File& Take(const std::string& name, const std::shared_ptr<RandomFile>& file);
  std::vector<File> files_;
};

}  // namespace tw
