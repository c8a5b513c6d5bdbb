#include <string>

#include "kit/Editing.h"
#include "kit/Frame.h"
#include "kit/Names.h"
#include "kit/SaveStep.h"
#include "shell/Menus.h"
#include "store/DirectoryLock.h"
#include "text/FormatTemplate.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kRecoverNewDrive{1261};
}  // namespace place

namespace {

constexpr std::size_t kRefusalWidth = 50;  // row 10 from column 29, inside the frame

// Takes the drive's directory for this program. One another program works
// on is refused on the screen, and the drive in force stays held.
bool TakeDrive(Session& s, const std::string& drive) {
  try {
    s.files.disk().HoldDrive(drive);
    return true;
  } catch (const DirectoryInUse& in_use) {
    s.files.disk().HoldDrive(s.files.data_drive);
    std::string refusal = drive + " is " + InUseText(in_use.holder());
    refusal.resize(kRefusalWidth, ' ');
    WriteAt(s, 10, 29, refusal);
    return false;
  }
}

}  // namespace

Destination ChangeDataDrive(Session& s) {
  s.menu.frame_label = s.owner_name;
  s.menu.notice.clear();  // recomputed for the new drive
  DrawFrame(s);
  for (;;) {
    const std::string current = s.files.data_drive.empty() ? " " : s.files.data_drive.substr(0, 1);
    WriteAt(s, 8, 29, FormatTemplate("Enter new data disk drive: [!:]", {current}));
    EditForm(s, FormTable::kDataDrive);
    if (Escaped(s)) return Destination::kMainMenu;
    if (s.value(1) == " ") continue;
    char letter = CapitalOf(s.value(1))[0];
    // A letter with no directory set is no drive here.
    if (letter < 'A' || letter > 'D' || !s.files.disk().HasDrive(letter)) continue;
    const std::string drive = std::string(1, letter) + ":";
    if (!TakeDrive(s, drive)) continue;
    s.files.data_drive = drive;
    s.drive_label = "Data Drive is ";
    RecoverDataDrive(s, place::kRecoverNewDrive);  // before anything there is read
    LoadNames(s);
    return Destination::kMainMenu;
  }
}

}  // namespace tw
