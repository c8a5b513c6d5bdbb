#include <string>

#include "kit/Editing.h"
#include "kit/Frame.h"
#include "kit/Names.h"
#include "kit/SaveStep.h"
#include "shell/Menus.h"
#include "text/FormatTemplate.h"
#include "text/TextValues.h"

namespace tw {

namespace place {
inline constexpr Place kRecoverNewDrive{1261};
}  // namespace place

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
    s.files.data_drive = std::string(1, letter) + ":";
    s.drive_label = "Data Drive is ";
    RecoverDataDrive(s, place::kRecoverNewDrive);  // before anything there is read
    LoadNames(s);
    return Destination::kMainMenu;
  }
}

}  // namespace tw
