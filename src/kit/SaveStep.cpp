#include "kit/SaveStep.h"

#include "records/Save.h"

namespace tw {

StepResult AttemptSave(Session& s, Place place, const std::function<void()>& writes) {
  return Attempt(s, place, [&] { SaveWhole(s.files, writes); });
}

void RecoverDataDrive(Session& s, Place place) {
  Recovery found = Recovery::kNothing;
  Attempt(s, place, [&] { found = s.files.RecoverUnfinishedWork(); });
  if (found == Recovery::kNotFinished)
    ShowHandlerScreen(s, {"UNFINISHED SAVE NOT UNDONE", "DATA DRIVE IS READ ONLY"});
}

}  // namespace tw
