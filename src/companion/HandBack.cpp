#include "companion/Companion.h"
#include "text/ErrorCode.h"

namespace tw {

// tallywix takes the companion's place and, finding the CHAIN.tw it left,
// goes straight to its main menu. Without it the companion cannot go on:
// its run ends with the reason.
Destination HandBackToTallywix(Session& s) {
  s.screen().Clear();
  s.files.CloseAll();
  try {
    s.program_start.StartCompanion(s.console, s.home);
  } catch (const DeviceError& e) {
    if (e.code() != err::kFileNotFound) throw;
    s.companion.exit_status = exit_status::kNoSuccessor;
    s.companion.exit_message = e.what();
  }
  return Destination::kEnd;
}

}  // namespace tw
