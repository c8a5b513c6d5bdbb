#pragma once
// The due test of the bills and the scan that sets the checking menu's
// notice "You have unpaid bills to pay ".

#include "Session.h"

namespace tw {

inline constexpr const char* kUnpaidBillsNotice = "You have unpaid bills to pay ";

// True when CurrentEntry's date is at most the due limit; then also sets
// the notice.
bool IsDue(Session& s);

// Unless the notice is already set, scans the unpaid-bills file of every
// account for a bill due by the due limit.
void CheckDueBills(Session& s);

}  // namespace tw
