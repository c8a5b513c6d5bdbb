#include "kit/ErrorHandler.h"
#include "shell/Menus.h"

namespace tw {

namespace place {
inline constexpr Place kWriteChain{1241};
inline constexpr Place kStartCompanion{1242, PlaceKind::kCompanion};
}  // namespace place

// Leaves CHAIN.tw with the data drive for the next start, then starts the
// companion program in place of this one.
Destination HandOverToCompanion(Session& s) {
  s.screen().Clear();
  s.files.CloseAll();
  Attempt(s, place::kWriteChain,
          [&] { s.files.disk().WriteText("CHAIN.tw", {s.files.data_drive}); });
  Attempt(s, place::kStartCompanion, [&] { s.program_start.StartCompanion(s.console, s.home); });
  return Destination::kEnd;
}

}  // namespace tw
