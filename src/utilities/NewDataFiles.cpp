// Erases the data set on the data drive and starts a new one: for each of
// the ten accounts an empty check file and an empty group file, the
// unpaid-bills file, and the investment files, each holding only its
// header. What is erased is copied to a backup first; a backup that cannot
// be made stops the utility before anything is erased.

#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "records/DataSet.h"
#include "records/NewFiles.h"
#include "utilities/BackupStep.h"
#include "utilities/Utilities.h"

namespace tw {

namespace place {
inline constexpr Place kDeleteDataFiles{6321};
inline constexpr Place kDeleteSettingsFiles{6322};
inline constexpr Place kStartAccountFiles{6323};
inline constexpr Place kStartInvestFiles{6324};
inline constexpr Place kStartUnpaidFile{6325};
inline constexpr Place kBackUp{6326};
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

  if (!BackUpBeforeReplace(s, place::kBackUp, {kDataFilesPattern, kSettingsFilesPattern},
                           BackupReason::kNewDataFiles))
    return Destination::kUtilitiesMenu;
  DataFiles& files = s.files;
  Attempt(s, place::kDeleteDataFiles, [&] { DeleteDataFiles(files); });
  Attempt(s, place::kDeleteSettingsFiles, [&] { DeleteSettingsFiles(files); });
  WriteAt(s, 15, 29, "Please wait about 1 minute.");

  for (int k = 1; k <= kAccountCount; ++k)
    Attempt(s, place::kStartAccountFiles, [&] { StartAccountFiles(files, k); });
  Attempt(s, place::kStartInvestFiles, [&] { StartInvestFiles(files); });
  Attempt(s, place::kStartUnpaidFile, [&] { StartUnpaidFile(files); });

  // Account 1 becomes the active account, under its own name; the names of
  // the accounts stay in memory although account.tw is gone.
  files.SetAccountFiles(1);
  s.account_name = s.account_names[1];
  // The new unpaid-bills file holds no bill to announce.
  s.menu.notice.clear();
  return Destination::kUtilitiesMenu;
}

}  // namespace tw
