#pragma once
// What a kill or a power loss can leave unfinished on a data drive, and its
// finishing, which runs before anything there is read: a save whose
// rollback file is still there is undone (Rollback.h), a new data set that
// was ready is put in place and one still being made is dropped (NewFiles.h).

#include <string>

#include "store/Disk.h"

namespace tw {

enum class Recovery {
  kNothing,      // nothing was left unfinished
  kFinished,     // a save was undone, or a new data set put in place
  kNotFinished,  // a save could not be undone: the drive must take no writes
};

// `drive` is "" or "A:".."D:". A directory that cannot be reached raises its
// error (nothing could be looked for).
Recovery RecoverDrive(Disk& disk, const std::string& drive);

}  // namespace tw
