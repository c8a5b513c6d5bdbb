#pragma once
// Numbers typed into form slots.

#include <optional>

#include "Session.h"
#include "kit/ErrorHandler.h"

namespace tw {

// The whole number a form slot holds, rounded; too large a number is the
// overflow error, settled by the handler at `place` (a skipped step gives 0).
int SlotInteger(Session& s, Place place, int field);

// The amount a money slot holds, by the one reading of amounts every money
// slot takes. A text that is no amount is refused on its slot ("DATA
// ERROR", the form edited again from it) and gives nothing: the caller then
// checks its form again.
std::optional<double> SlotAmount(Session& s, int field);

}  // namespace tw
