#pragma once
// The checking room's door: takes today's date, checks for due bills, opens
// the active account's files and offers the checking programs.

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

Destination CheckingMenu(Session& s);

}  // namespace tw
