#include "companion/Companion.h"
#include "kit/ErrorHandler.h"
#include "text/ErrorCode.h"

namespace tw {

namespace place {
// A failure no step caught: handled as an unexpected error.
inline constexpr Place kCompanionUnwrapped{7099};
}  // namespace place

namespace {

// The companion's own destinations: its start-up and its menu, which is the
// "main menu" the error handler returns to.
Destination Run(Session& s, Destination to) {
  switch (to) {
    case Destination::kStartUp:
      return CompanionStartUp(s);
    case Destination::kEnd:
      return Destination::kEnd;
    default:
      return CompanionMenu(s);
  }
}

}  // namespace

int RunCompanion(Session& s) {
  Destination to = Destination::kStartUp;
  while (to != Destination::kEnd) {
    try {
      to = Run(s, to);
    } catch (const Transfer& transfer) {
      to = transfer.to;
    } catch (const DeviceError& e) {
      to = Destination::kMainMenu;
      try {
        HandleError(s, e.code(), place::kCompanionUnwrapped);
      } catch (const Transfer& transfer) {
        to = transfer.to;
      }
    }
  }
  return s.companion.exit_status;
}

}  // namespace tw
