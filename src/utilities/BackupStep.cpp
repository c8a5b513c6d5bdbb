#include "utilities/BackupStep.h"

namespace tw {

bool BackUpBeforeReplace(Session& s, Place place, const std::vector<std::string>& patterns,
                         BackupReason reason) {
  return Attempt(s, place, [&] { s.files.disk().BackUp(s.files.data_drive, patterns, reason); }) ==
         StepResult::kDone;
}

}  // namespace tw
