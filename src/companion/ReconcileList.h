#pragma once
// The list of the reconcile: the entries not verified up to the statement's
// date, marked and unmarked with Space, the difference always in sight, the
// suggestion, and the two ways out: Enter finishes, Esc keeps the marks as
// the account's draft.

#include "Session.h"
#include "reconcile/Reconcile.h"

namespace tw {

enum class ListOutcome { kFinished, kLeft };

// `had_draft`: the account has a draft, which leaving replaces even when
// nothing is marked.
ListOutcome RunReconcileList(Session& s, Reconcile& r, bool had_draft);

}  // namespace tw
