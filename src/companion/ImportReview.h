#pragma once
// The review of an import on the companion's screen: every line of the
// statement under its fate, the counts at the top, and the user's changes
// before the save.

#include "Session.h"
#include "import/ImportPlan.h"

namespace tw {

// Shows the plan's review until S (true: save the plan as the user left
// it) or Esc (false). Up/Down/PgUp/PgDn/Home/End move the marker over the
// lines; on the marked line A adds or leaves out a possible duplicate, + and
// - change the group of a new line of money out, B undoes or restores the
// bill it pays.
bool ReviewImport(Session& s, ImportPlan& plan);

}  // namespace tw
