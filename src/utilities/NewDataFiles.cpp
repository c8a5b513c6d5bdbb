// Erases the data set on the data drive and starts a new one: for each of
// the ten accounts an empty check file and an empty group file, the
// unpaid-bills file, and the investment files, each holding only its
// header. Nothing of this can be undone; the question is the only guard.

#include <array>
#include <cstdint>
#include <string>

#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "records/DataFiles.h"
#include "utilities/Utilities.h"

namespace tw {

namespace place {
inline constexpr Place kDeleteDataFiles{6321};
inline constexpr Place kDeleteSettingsFiles{6322};
inline constexpr Place kStartAccountFiles{6323};
inline constexpr Place kStartInvestFiles{6324};
inline constexpr Place kStartUnpaidFile{6325};
}  // namespace place

namespace {

constexpr int kAccounts = 10;

void PutInteger(std::uint8_t* at, int value) {
  at[0] = static_cast<std::uint8_t>(value & 0xFF);
  at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// A names file without names: NextNameRecord 3, then blanks.
void StartNamesFile(Disk& disk, const std::string& name) {
  std::array<std::uint8_t, kNameRecordLength> header;
  header.fill(' ');
  PutInteger(header.data(), 3);
  disk.OpenRandom(name, kNameRecordLength)->Write(1, header.data());
}

// An entry file without entries: NextRecord 2, the marker where the file
// carries one, zeros everywhere else (no balance, never balanced).
void StartEntryFile(Disk& disk, const std::string& name, bool marker) {
  EntryBytes header{};
  PutInteger(&header[1], 2);
  if (marker) PutInteger(&header[9], kHeaderMarker);
  disk.OpenRandom(name, kEntryRecordLength)->Write(1, header.data());
}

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

  DataFiles& files = s.files;
  Disk& disk = files.disk();
  const std::string& drive = files.data_drive;
  // Nothing may stay open on a file about to be deleted.
  files.CloseAll();
  Attempt(s, place::kDeleteDataFiles, [&] { disk.DeletePattern(drive + "*.dat"); });
  Attempt(s, place::kDeleteSettingsFiles, [&] { disk.DeletePattern(drive + "*.tw"); });
  WriteAt(s, 15, 29, "Please wait about 1 minute.");

  for (int k = 1; k <= kAccounts; ++k) {
    const std::string number = std::to_string(k);
    Attempt(s, place::kStartAccountFiles, [&] {
      StartNamesFile(disk, drive + "GROUP" + number + ".dat");
      StartEntryFile(disk, drive + "check" + number + ".dat", true);
    });
  }
  Attempt(s, place::kStartInvestFiles, [&] {
    StartNamesFile(disk, drive + "INVCAT.DAT");
    StartEntryFile(disk, drive + "INVEST.DAT", true);
  });
  Attempt(s, place::kStartUnpaidFile, [&] { StartEntryFile(disk, drive + "unpaid.dat", false); });

  // Account 1 becomes the active account, under its own name; the names of
  // the accounts stay in memory although account.tw is gone.
  files.SetAccountFiles(1);
  s.account_name = s.account_names[1];
  // The new unpaid-bills file holds no bill to announce.
  s.menu.notice.clear();
  return Destination::kUtilitiesMenu;
}

}  // namespace tw
