#include "utilities/Pack.h"

#include "kit/ErrorHandler.h"
#include "utilities/SortFile.h"

namespace tw {

namespace place {
inline constexpr Place kPackUnpaidFile{6103};
}  // namespace place

Destination PackUnpaidBills(Session& s) {
  s.menu.notice.clear();
  if (Attempt(s, place::kPackUnpaidFile, [&] { s.files.OpenUnpaidFile(); }) == StepResult::kDone)
    SortFile(s, SortKind::kDates, s.files.data_drive + "UNPAID.DAT", true);
  return s.started_from_utilities ? Destination::kUtilitiesMenu : Destination::kCheckingMenu;
}

}  // namespace tw
