#pragma once
// Whole numbers typed into form slots.

#include "Session.h"
#include "kit/ErrorHandler.h"

namespace tw {

// The whole number a form slot holds, rounded; too large a number is the
// overflow error, settled by the handler at `place` (a skipped step gives 0).
int SlotInteger(Session& s, Place place, int field);

}  // namespace tw
