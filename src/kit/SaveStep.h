#pragma once
// A save as one step of the error handler: every record of it reaches the
// data files or none does (store/Save.h), and the handler's retry runs the
// whole save again from the state before it.
//
//   AttemptSave(s, place::kSave, [&] {
//     s.files.AppendEntry();
//     s.files.ApplyToBalance();
//   });

#include <functional>

#include "kit/ErrorHandler.h"

namespace tw {

StepResult AttemptSave(Session& s, Place place, const std::function<void()>& writes);

// Looks for what a kill or power loss left unfinished on the data drive and
// finishes it (store/Recovery.h), before anything there is read. A save
// that cannot be undone is told on the handler's screen with the reason;
// the drive then takes no writes. So is each thing left alone at the
// program's work names, and a rollback file set aside. False when the
// fallback gave the step up.
bool RecoverDataDrive(Session& s, Place place, Fallback fallback = Fallback::kMainMenu);

}  // namespace tw
