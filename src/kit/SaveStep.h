#pragma once
// A save as one step of the error handler: every record of it reaches the
// data files or none does (store/Save.h), and the handler's retry runs the
// whole save again from the state before it. The save is kept in the
// history of saves under the name the program gives it (store/SaveName.h);
// a history set aside on the way is told on the handler's screen.
//
//   AttemptSave(s, place::kSave, {"entry"}, [&] {
//     s.files.AppendEntry();
//     s.files.ApplyToBalance();
//   });

#include <functional>

#include "kit/ErrorHandler.h"
#include "store/SaveName.h"

namespace tw {

StepResult AttemptSave(Session& s, Place place, const SaveName& name,
                       const std::function<void()>& writes);
StepResult AttemptSave(Session& s, Place place, const std::function<void()>& writes);

// Each history set aside, a screen of the handler each (store/History.h).
void TellHistoryNotices(Session& s);

// Looks for what a kill or power loss left unfinished on the data drive and
// finishes it (store/Recovery.h), before anything there is read. A save
// that cannot be undone is told on the handler's screen with the reason;
// the drive then takes no writes. So is each thing left alone at the
// program's work names, and a rollback file set aside. False when the
// fallback gave the step up.
bool RecoverDataDrive(Session& s, Place place, Fallback fallback = Fallback::kMainMenu);

}  // namespace tw
