#pragma once
// Start-up: the screen, the settings of config.tw, the data drive handed
// over in CHAIN.tw, the active account and the names.

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

// Runs start-up and returns where to go: the banner on a cold start, the
// main menu when control comes back from the companion program.
Destination StartUp(Session& s);

}  // namespace tw
