#pragma once
// Finding a checking entry for the change and delete programs: the find
// form, the search by entry number or by check number, date and amount, and
// the change form showing the entry found.

#include "Session.h"
#include "kit/ErrorHandler.h"

namespace tw {

// Runs the find form below the caller's title (s.find.caller_title). Returns
// with the entry shown in the change form, in CurrentEntry and in
// s.find.found_record, its file open in slot 2 and the group range set. Esc
// goes to the checking menu, and an entry not found restarts the calling
// program, both by a Transfer.
void FindEntry(Session& s);

// Draws a fresh frame with the caller's title and the change form holding
// the entry of s.find.found_record, read from slot 2.
void ShowFoundEntry(Session& s);

// The whole number a form slot holds, rounded; too large a number is the
// overflow error, settled by the handler at `place`.
int SlotInteger(Session& s, Place place, int field);

}  // namespace tw
