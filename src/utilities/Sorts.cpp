// Utilities choices 1 and 2: the investment file and the active account's
// check file sorted by date. Both come back to the utilities menu.

#include "kit/ErrorHandler.h"
#include "utilities/SortFile.h"
#include "utilities/Utilities.h"

namespace tw {

namespace place {
inline constexpr Place kSortInvestFiles{6101};
inline constexpr Place kSortCheckFiles{6102};
}  // namespace place

Destination SortInvestFile(Session& s) {
  if (Attempt(s, place::kSortInvestFiles, [&] { s.files.OpenInvestFiles(); }) == StepResult::kDone)
    SortFile(s, SortKind::kDates, s.files.data_drive + "INVEST.DAT", false);
  return Destination::kUtilitiesMenu;
}

// OpenAccountFiles loads the header fresh, so the sorted file keeps the
// header's own last check number, minimum balance, date last balanced and
// balance.
Destination SortCheckFile(Session& s) {
  if (Attempt(s, place::kSortCheckFiles, [&] { s.files.OpenAccountFiles(); }) == StepResult::kDone)
    SortFile(s, SortKind::kCheckDays, s.files.data_drive + s.files.wanted_check_file, false);
  return Destination::kUtilitiesMenu;
}

}  // namespace tw
