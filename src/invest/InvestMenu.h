#pragma once
// The investment room's door: puts the investment files in their slots and
// offers the programs of the investment ledger.

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

Destination InvestMenu(Session& s);

}  // namespace tw
