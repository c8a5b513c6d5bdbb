#pragma once
// The programs of the investment menu that edit INVEST.DAT. Each returns to
// the investment menu when it ends or is cancelled.

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

// Choice 1: one entry form after another until Esc or "Cancel Data".
Destination InvestEntry(Session& s);
// Choice 2: finds an entry and changes it in place; starts over after each.
Destination InvestChange(Session& s);
// Choice 3: finds an entry and marks it deleted; starts over after each.
Destination InvestDelete(Session& s);
// Choice 6: marks every entry of one investment account deleted.
Destination DeleteAccountEntries(Session& s);

}  // namespace tw
