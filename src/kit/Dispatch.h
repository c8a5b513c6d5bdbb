#pragma once
// The dispatcher loop of a program: each destination runs its program,
// which returns the next; a Transfer from deep inside is caught here and
// nowhere else, and a failure no step caught is settled by the handler.

#include <functional>

#include "Session.h"
#include "kit/ErrorHandler.h"
#include "kit/Flow.h"

namespace tw {

// Runs destinations from `start` until kEnd. `run` maps a destination to
// its program; an uncaught failure is handled as one at `unwrapped`, then
// the main menu follows unless the handler leads elsewhere.
void RunDestinations(Session& s, Destination start, Place unwrapped,
                     const std::function<Destination(Session&, Destination)>& run);

}  // namespace tw
