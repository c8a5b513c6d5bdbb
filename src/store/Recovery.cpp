#include "store/Recovery.h"

#include <map>
#include <memory>
#include <optional>

#include "store/FileNames.h"
#include "store/NewFiles.h"
#include "store/Rollback.h"
#include "store/WorkFile.h"
#include "store/WorkNames.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

enum class Replay {
  kNothing,   // no rollback file
  kUndone,    // the files are as before the unfinished save; the rollback file is gone
  kSetAside,  // one not to be trusted went under a name of its own, the files untouched
  kFailed,    // the rollback file is still there (the files may hold part of a save)
};

void NoteFailure(RecoveryNotes& notes, const DeviceError& failure) {
  notes.error = failure.code();
  notes.error_text = failure.what();
}

// Runs `step`; what it finds that is not the program's is noted.
template <typename Step>
void LeavingForeign(RecoveryNotes& notes, const Step& step) {
  try {
    step();
  } catch (const ForeignName& foreign) {
    notes.left_alone.push_back(foreign.Described());
  }
}

// A new data set: one marked ready is put in place (it replaces the old set
// and any save of the old set), one still being made is dropped.
Recovery FinishNewSet(Disk& disk, WorkDirectory& dir, const std::string& drive,
                      RecoveryNotes& notes) {
  Recovery found = Recovery::kNothing;
  try {
    LeavingForeign(notes, [&] {
      if (dir.At(kNewSetReady) == Standing::kNothing) return;
      PutNewSetInPlace(disk, drive);
      found = Recovery::kFinished;
    });
    LeavingForeign(notes, [&] { dir.RemoveFolder(kNewSetFolder); });
  } catch (const DeviceError& failure) {
    NoteFailure(notes, failure);
    return Recovery::kNotFinished;
  }
  return found;
}

// The size of a data file now; 0 for one that is not there.
std::int64_t SizeNow(Disk& disk, const std::string& name, int record_length) {
  if (!disk.Exists(name)) return 0;
  return disk.OpenRandomReadOnly(name, record_length)->size_in_bytes();
}

void PutBackFiles(Disk& disk, const std::string& drive, const Rollback& rollback) {
  std::map<std::string, std::unique_ptr<RandomFile>> open;
  PutBack(rollback, [&](const OldFile& old) -> RandomFile& {
    auto& file = open[old.name];
    if (!file) file = disk.OpenRandom(drive + old.name, old.record_length);
    return *file;
  });
}

// Moves a rollback file not to be trusted under a name of its own, where it
// is kept for a look and never replayed. Returns that name.
std::string SetAside(WorkDirectory& dir) {
  std::string name = kRefusedRollbackFile;
  for (int n = 2; dir.At(name) != Standing::kNothing; ++n)
    name = std::string(kRefusedRollbackFile) + "." + std::to_string(n);
  dir.Rename(kRollbackFile, name);
  dir.Flush();
  return name;
}

// Undoes the save the rollback file tells of. A rollback file cut short was
// still being written when the save stopped: it goes, and the files stay.
Replay ReplayRollback(Disk& disk, WorkDirectory& dir, const std::string& drive,
                      RecoveryNotes& notes) {
  try {
    if (dir.At(kRollbackFile) == Standing::kNothing) return Replay::kNothing;
    std::optional<std::string> bytes;
    LeavingForeign(notes, [&] { bytes = dir.ReadFile(kRollbackFile); });
    if (!bytes) return Replay::kNothing;
    if (std::optional<Rollback> rollback = DecodeRollback(*bytes)) {
      notes.distrust = DistrustOf(*rollback, [&](const OldFile& old) {
        return SizeNow(disk, drive + old.name, old.record_length);
      });
      if (notes.distrust != Distrust::kNone) {
        notes.set_aside = SetAside(dir);
        return Replay::kSetAside;
      }
      PutBackFiles(disk, drive, *rollback);
    }
    dir.RemoveFile(kRollbackFile);
    dir.Flush();
  } catch (const DeviceError& failure) {
    NoteFailure(notes, failure);
    return Replay::kFailed;
  }
  return Replay::kUndone;
}

// The work files a kill left behind: a sort's or a pack's, and the
// temporary files of rewrites. Only regular files go; one that cannot go
// now goes at a later start.
void RemoveLeftovers(WorkDirectory& dir, RecoveryNotes& notes) {
  std::vector<std::string> names;
  try {
    names = dir.Names();
  } catch (const DeviceError&) {
    return;
  }
  for (const std::string& name : names) {
    const bool work_file = SameNameIgnoringCase(name, kSortWorkFile);
    if (!work_file && !IsTemporaryName(name)) continue;
    try {
      dir.RemoveFile(name);
    } catch (const ForeignName& foreign) {
      // Only the fixed name stops anything (the next sort): that one is told.
      if (work_file) notes.left_alone.push_back(foreign.Described());
    } catch (const DeviceError&) {
    }
  }
}

}  // namespace

std::vector<std::string> RecoveryNotes::Notices() const {
  std::vector<std::string> notices;
  for (const std::string& thing : left_alone)
    notices.push_back(thing + " is not the program's: left alone");
  if (distrust != Distrust::kNone)
    notices.push_back(std::string("an unfinished save could not be undone: ") + kRollbackFile +
                      " " + DistrustWords(distrust) + "; it is kept as " + set_aside);
  return notices;
}

Recovery RecoverDrive(Disk& disk, const std::string& drive, RecoveryNotes& notes) {
  notes = RecoveryNotes{};
  // Opening raises the error of a drive that cannot be reached: then nothing
  // could be looked for.
  WorkDirectory dir = disk.WorkDirectoryOf(drive);
  Recovery found = FinishNewSet(disk, dir, drive, notes);
  if (found != Recovery::kNotFinished) {
    switch (ReplayRollback(disk, dir, drive, notes)) {
      case Replay::kUndone:
        found = Recovery::kFinished;
        break;
      case Replay::kFailed:
        found = Recovery::kNotFinished;
        break;
      case Replay::kNothing:
      case Replay::kSetAside:
        break;
    }
  }
  RemoveLeftovers(dir, notes);
  return found;
}

}  // namespace tw
