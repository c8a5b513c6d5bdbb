#pragma once
// The steps of the companion's reconcile that read or write the data files:
// run through the error handler, and a refusal of the reconcile (a damaged
// statements file, an account without files, a check file changed) shown
// on a page of its own.

#include <string>

#include "Session.h"
#include "kit/ErrorHandler.h"
#include "reconcile/StatementsFile.h"

namespace tw {

// Why the reconcile cannot go on, until a key.
void ShowReconcileRefusal(Session& s, const std::string& why);

// True when the step was done; false when the handler skipped it or the
// reconcile refused it (the refusal shown).
template <typename Step>
bool ReconcileStep(Session& s, Place place, Step&& step) {
  try {
    return Attempt(s, place, step) == StepResult::kDone;
  } catch (const ReconcileError& e) {
    ShowReconcileRefusal(s, e.what());
    return false;
  }
}

}  // namespace tw
