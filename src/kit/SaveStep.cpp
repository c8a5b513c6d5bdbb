#include "kit/SaveStep.h"

#include "store/History.h"
#include "store/Save.h"

namespace tw {
namespace {

// Why a save left unfinished could not be undone, by the error code of the
// step that failed.
const char* WhyNotUndone(int code) {
  switch (code) {
    case err::kWriteProtected:
      return "DATA DRIVE IS READ ONLY";
    case err::kDiskFull:
      return "DATA DRIVE IS FULL";
    case err::kDiskNotReady:
      return "DATA DRIVE IS NOT READY";
    default:
      return "DATA DRIVE READ/WRITE ERROR";
  }
}

const char* WhyDistrusted(Distrust distrust) {
  switch (distrust) {
    case Distrust::kOutsideTheSet:
      return "ROLLBACK.TWR NAMES A FILE OUTSIDE THE DATA SET";
    case Distrust::kWrongRecordLength:
      return "ROLLBACK.TWR HAS A WRONG RECORD LENGTH";
    case Distrust::kBeyondCapacity:
      return "ROLLBACK.TWR GOES PAST WHAT A FILE HOLDS";
    case Distrust::kNone:
      break;
  }
  return "";
}

// Each thing the recovery found to tell, a screen of the handler each.
void TellNotes(Session& s, Recovery found, const RecoveryNotes& notes) {
  for (const std::string& thing : notes.left_alone)
    ShowHandlerScreen(s, {"NOT THE PROGRAM'S, LEFT ALONE:", thing});
  if (notes.distrust != Distrust::kNone)
    ShowHandlerScreen(s, {"UNFINISHED SAVE NOT UNDONE", WhyDistrusted(notes.distrust)});
  if (found == Recovery::kNotFinished)
    ShowHandlerScreen(s, {"UNFINISHED SAVE NOT UNDONE", WhyNotUndone(notes.error)});
}

}  // namespace

StepResult AttemptSave(Session& s, Place place, const SaveName& name,
                       const std::function<void()>& writes) {
  const StepResult result = Attempt(s, place, [&] { SaveWhole(s.files, name, writes); });
  TellHistoryNotices(s);
  return result;
}

StepResult AttemptSave(Session& s, Place place, const std::function<void()>& writes) {
  return AttemptSave(s, place, SaveName{}, writes);
}

void TellHistoryNotices(Session& s) {
  for (const HistoryNotice& notice : TakeHistoryNotices(s.files))
    ShowHandlerScreen(s, {notice.foreign ? "HISTORY OF OTHER FILES: A NEW ONE BEGINS"
                                         : "HISTORY DAMAGED: A NEW ONE BEGINS",
                          "THE OLD ONE IS KEPT AS " + notice.set_aside});
}

bool RecoverDataDrive(Session& s, Place place, Fallback fallback) {
  Recovery found = Recovery::kNothing;
  if (Attempt(
          s, place, [&] { found = s.files.RecoverUnfinishedWork(); }, fallback) ==
      StepResult::kGaveUp)
    return false;
  TellNotes(s, found, s.files.recovery_notes());
  return true;
}

}  // namespace tw
