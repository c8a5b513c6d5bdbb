#pragma once
// The checking menu's change and delete programs: each finds an entry, then
// changes it in place or marks it deleted, correcting the balance. Both
// start over after every entry and end through Esc on the find form.

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

Destination ChangeEntries(Session& s);
Destination DeleteEntries(Session& s);

}  // namespace tw
