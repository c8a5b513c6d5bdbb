#pragma once
// The main menu, the exit screen and the dispatcher that runs the programs.

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

Destination MainMenu(Session& s);
Destination ConfirmExit(Session& s);
Destination ChangeDataDrive(Session& s);
Destination HandOverToCompanion(Session& s);
Destination ErrorTest(Session& s);
Destination ShowBanner(Session& s);

// Runs destinations from `start` until the program ends.
void RunProgram(Session& s, Destination start = Destination::kStartUp);

}  // namespace tw
