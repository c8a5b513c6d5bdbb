#include <algorithm>
#include <string>

#include "kit/Editing.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/Names.h"
#include "kit/SaveStep.h"
#include "utilities/Utilities.h"

namespace tw {

namespace place {
inline constexpr Place kWriteOwnerName{6301};
}  // namespace place

// The owner's name is record 2 of account 1's group file, whichever
// account is active; LoadNames leaves that file in slot 1.
Destination InstallOwnerName(Session& s) {
  DrawFrame(s);
  LoadNames(s);
  // A data set without an owner reads the name as zero bytes; shown as the
  // blanks they look like, they go back to the file as proper padding.
  std::string present = s.owner_name;
  std::replace(present.begin(), present.end(), '\0', ' ');
  WriteAt(s, 12, 19, "ENTER NEW OWNER'S NAME: [" + present + "]");
  WriteAt(s, 14, 19, "Change Name or leave the same, then press ENTER");
  EditForm(s, FormTable::kOwnerName);
  if (Escaped(s)) return Destination::kUtilitiesMenu;

  const std::string name = s.value(1);
  LoadNames(s);
  if (AttemptSave(s, place::kWriteOwnerName, {"owner's name"},
                  [&] { s.files.WriteName(2, name); }) == StepResult::kDone)
    s.owner_name = name;
  return Destination::kUtilitiesMenu;
}

}  // namespace tw
