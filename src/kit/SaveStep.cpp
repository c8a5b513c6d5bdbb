#include "kit/SaveStep.h"

#include "store/Save.h"

namespace tw {

StepResult AttemptSave(Session& s, Place place, const std::function<void()>& writes) {
  return Attempt(s, place, [&] { SaveWhole(s.files, writes); });
}

bool RecoverDataDrive(Session& s, Place place, Fallback fallback) {
  Recovery found = Recovery::kNothing;
  if (Attempt(
          s, place, [&] { found = s.files.RecoverUnfinishedWork(); }, fallback) ==
      StepResult::kGaveUp)
    return false;
  if (found == Recovery::kNotFinished)
    ShowHandlerScreen(s, {"UNFINISHED SAVE NOT UNDONE", "DATA DRIVE IS READ ONLY"});
  return true;
}

}  // namespace tw
