#include "companion/Companion.h"
#include "kit/Dispatch.h"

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
  RunDestinations(s, Destination::kStartUp, place::kCompanionUnwrapped, Run);
  return s.companion.exit_status;
}

}  // namespace tw
