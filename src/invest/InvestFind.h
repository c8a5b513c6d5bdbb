#pragma once
// Finding an investment entry for the change and delete programs: the find
// form, the search by entry number or by type, date and amount, and the
// change layout showing the entry found.

#include "Session.h"
#include "kit/FindSearch.h"

namespace tw {

// Runs the find form below the caller's title (s.find.caller_title). When
// found, the entry is shown and is in CurrentEntry, its record in
// s.find.found_record. The caller decides where Esc leads and starts over
// after kNotFound.
FindOutcome FindInvestment(Session& s, FindCaller caller);

// The list of the types an entry may be given, on rows 14-19.
void ShowInvestTypes(Session& s);

}  // namespace tw
