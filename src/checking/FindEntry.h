#pragma once
// Finding a checking entry for the change and delete programs: the find
// form, the search by entry number or by check number, date and amount, and
// the change form showing the entry found.

#include "Session.h"
#include "kit/ErrorHandler.h"
#include "kit/FindSearch.h"

namespace tw {

// Runs the find form below the caller's title (s.find.caller_title). When
// found, the entry's file is open in slot 2 and the group range is set. The
// caller decides where Esc leads and starts over after kNotFound.
FindOutcome FindEntry(Session& s, FindCaller caller);

// Draws a fresh frame with the caller's title and the change form holding
// the entry of s.find.found_record, read from slot 2.
void ShowFoundEntry(Session& s);

}  // namespace tw
