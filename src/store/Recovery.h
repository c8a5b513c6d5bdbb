#pragma once
// What a kill or a power loss can leave unfinished on a data drive, and its
// finishing, which runs before anything there is read: a save whose
// rollback file is still there is undone (Rollback.h), a new data set that
// was ready is put in place and one still being made is dropped (NewFiles.h),
// and the work files of the program's own left there go (WorkNames.h).
// Whatever stands at those names and is not the program's is left alone and
// noted; so is a rollback file that is not to be trusted (RollbackTrust.h),
// which is set aside under a name of its own and never replayed.

#include <string>
#include <vector>

#include "store/Disk.h"
#include "store/RollbackTrust.h"

namespace tw {

enum class Recovery {
  kNothing,      // nothing was left unfinished
  kFinished,     // a save was undone, or a new data set put in place
  kNotFinished,  // a save could not be undone: the drive must take no writes
};

// What a recovery found to tell besides its outcome.
struct RecoveryNotes {
  // kNotFinished: the error code of the step that failed, and its message.
  int error = 0;
  std::string error_text;
  // A rollback file not to be trusted, and the name it was set aside under.
  Distrust distrust = Distrust::kNone;
  std::string set_aside;
  // What stood at the program's work names and was left alone, described
  // ("newset.part (a link)").
  std::vector<std::string> left_alone;

  // The things left alone and the rollback file set aside, a sentence
  // each, for the commands' messages.
  std::vector<std::string> Notices() const;
};

// The name an untrusted rollback file is set aside under (a number follows
// when it is taken).
inline constexpr const char* kRefusedRollbackFile = "rollback.twr.refused";

// `drive` is "" or "A:".."D:". A directory that cannot be reached raises its
// error (nothing could be looked for).
Recovery RecoverDrive(Disk& disk, const std::string& drive, RecoveryNotes& notes);

}  // namespace tw
