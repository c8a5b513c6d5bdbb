#pragma once
// The form before a graph: the checking account when the graph is of one,
// and the period. The account and the period stay for the next graph.

#include "Session.h"
#include "companion/GraphCatalog.h"

namespace tw {

// Shows the form with the last account and period and edits it until it is
// valid (then true, with s.companion.account and s.report.period set) or
// Esc is pressed (false).
bool AskGraphForm(Session& s, const GraphKind& kind);

}  // namespace tw
