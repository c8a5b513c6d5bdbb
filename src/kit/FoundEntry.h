#pragma once
// Pieces of the screens that work on an entry a find has shown, shared by
// the checking and the investment change and delete programs.

#include "Session.h"

namespace tw {

// Clears rows 14-23 below the change form and heads them for a list of the
// types an entry may be given.
void StartTypeList(Session& s);

// The caller's title (s.find.caller_title) at row 4, column 20 in the
// highlight colours.
void PrintDeleteTitle(Session& s);

// Asks whether the entry shown is to be deleted: true for "Y" or "y".
bool ConfirmDelete(Session& s);

}  // namespace tw
