#pragma once
// What an import into an account leaves for the reconcile: the statement it
// brought (its date, and its ending balance when the file gave one) and the
// entries it added or found already there, so that a reconcile of that
// statement opens with them marked.

#include <cstdint>
#include <optional>
#include <vector>

#include "records/Records.h"
#include "store/DataFiles.h"
#include "text/CalendarDate.h"

namespace tw {

// Records the import in the statements file in place of the account's last
// one, within the save in progress (the import's own), else in a save of
// its own. `date` is the statement's; without one, the latest date of its
// entries. `matched` are the statement's entries as the import made them,
// found again by date, amount and direction. Records nothing, and returns
// false, when the statements file cannot be read whole or there is no date
// at all: the import does not depend on it.
bool RecordImportedStatement(DataFiles& files, int account, const std::optional<CalendarDate>& date,
                             const std::optional<std::int64_t>& ending_cents,
                             const std::vector<EntryRecord>& added,
                             const std::vector<EntryRecord>& matched);

}  // namespace tw
