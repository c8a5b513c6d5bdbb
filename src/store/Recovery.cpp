#include "store/Recovery.h"

#include "store/NewFiles.h"
#include "store/Rollback.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

// A new data set: one marked ready is put in place (it replaces the old set
// and any save of the old set), one still being made is dropped.
Recovery FinishNewSet(Disk& disk, const std::string& drive) {
  try {
    if (disk.Exists(drive + kNewSetReady)) {
      PutNewSetInPlace(disk, drive);
      return Recovery::kFinished;
    }
    if (disk.Exists(drive + kNewSetFolder)) disk.RemoveFolder(drive + kNewSetFolder);
  } catch (const DeviceError&) {
    return Recovery::kNotFinished;
  }
  return Recovery::kNothing;
}

}  // namespace

Recovery RecoverDrive(Disk& disk, const std::string& drive) {
  // Looking raises the error of a drive that cannot be reached: then nothing
  // could be looked for.
  disk.Exists(drive + kRollbackFile);
  const Recovery new_set = FinishNewSet(disk, drive);
  if (new_set == Recovery::kNotFinished) return new_set;
  switch (ReplayRollback(disk, drive)) {
    case Replay::kNothing:
      return new_set;
    case Replay::kUndone:
      return Recovery::kFinished;
    case Replay::kFailed:
      break;
  }
  return Recovery::kNotFinished;
}

}  // namespace tw
