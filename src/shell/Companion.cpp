#include "kit/ErrorHandler.h"
#include "records/Disk.h"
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
  // The companion takes this program's place, and with it the locks on its
  // data directories; should it not start, they stay this program's.
  DirectoryLocks& locks = s.files.disk().locks();
  Attempt(s, place::kStartCompanion, [&] {
    locks.PassAcrossExec();
    try {
      s.program_start.StartCompanion(s.console, s.home);
    } catch (...) {
      locks.KeepAfterFailedExec();
      throw;
    }
  });
  return Destination::kEnd;
}

}  // namespace tw
