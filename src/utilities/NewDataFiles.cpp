// Erases the data set on the data drive and starts a new one: for each of
// the ten accounts an empty check file and an empty group file, the
// unpaid-bills file, and the investment files, each holding only its
// header. The new set takes the old one's place whole (records/NewFiles.h),
// and what it erases is copied to a backup first; a backup that cannot be
// made stops the utility before anything is erased.

#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "records/DataSet.h"
#include "store/History.h"
#include "store/NewFiles.h"
#include "utilities/BackupStep.h"
#include "utilities/Utilities.h"

namespace tw {

namespace place {
inline constexpr Place kStartDataSet{6321};
inline constexpr Place kBackUp{6326};
inline constexpr Place kNewHistory{6327};
}  // namespace place

namespace {

bool ConfirmedErase(Session& s) {
  DrawFrame(s);
  s.console.Tone(2000, 5);
  s.console.Tone(600, 2);
  WriteAt(s, 8, 29, "EXISTING FINANCE PROGRAM DATA WILL");
  WriteAt(s, 9, 29, "BE ERASED ON THE CURRENT DATA DRIVE");
  WriteAt(s, 12, 29, "Is this what you want to do? [ ]");
  EditForm(s, FormTable::kNewDataFilesConfirm);
  return s.value(1) == "Y" || s.value(1) == "y";
}

}  // namespace

Destination StartNewDataFiles(Session& s) {
  if (!ConfirmedErase(s)) return Destination::kUtilitiesMenu;

  std::string backup;
  if (!BackUpBeforeReplace(s, place::kBackUp, {kDataFilesPattern, kSettingsFilesPattern},
                           BackupReason::kNewDataFiles, &backup))
    return Destination::kUtilitiesMenu;
  DataFiles& files = s.files;
  WriteAt(s, 15, 29, "Please wait about 1 minute.");
  // The old history goes with the backup; the new one begins by naming it.
  if (Attempt(s, place::kStartDataSet, [&] { StartNewDataSet(files); }) == StepResult::kDone)
    Attempt(s, place::kNewHistory, [&] { KeepReplacement(files, "new data files", "", backup); });

  // Account 1 becomes the active account, under its own name; the names of
  // the accounts stay in memory although account.tw is gone.
  files.SetAccountFiles(1);
  s.account_name = s.account_names[1];
  // The new unpaid-bills file holds no bill to announce.
  s.menu.notice.clear();
  return Destination::kUtilitiesMenu;
}

}  // namespace tw
