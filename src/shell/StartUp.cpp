#include "shell/StartUp.h"

#include "kit/ErrorHandler.h"
#include "kit/Names.h"
#include "kit/SaveStep.h"
#include "kit/StartSettings.h"
#include "shell/Menus.h"
#include "store/Disk.h"

namespace tw {

namespace place {
inline constexpr Place kChainDelete{1112};
inline constexpr Place kRecoverDrive{1113};
}  // namespace place

namespace {

// Finishes what a kill left unfinished on the data drive, before anything
// there is read, then loads the names from it. False when the fallback gave
// a failing step up.
bool OpenDataDrive(Session& s, Fallback fallback) {
  return RecoverDataDrive(s, place::kRecoverDrive, fallback) && LoadNames(s, fallback);
}

}  // namespace

Destination StartUp(Session& s) {
  TextScreen& screen = s.screen();
  screen.Reset();
  s.page_flip = !s.console.Monochrome();
  screen.Clear();
  s.report.page_eject.clear();
  s.report.period = ReportPeriod{};
  s.colors = Colors{};
  s.cold_start = false;

  StartSettings settings;
  s.files.CloseAll();
  ReadConfig(s, settings);
  s.colors = settings.colors;
  // CHAIN.tw means control comes back from the companion program; it is
  // read once. Without it the handler sets the cold-start flag.
  if (ReadChain(s, settings))
    Attempt(s, place::kChainDelete, [&] { s.files.disk().Delete("CHAIN.tw"); });

  s.files.SetAccountFiles(AccountNumber(settings.account));
  TakeDataDrive(s, settings.drive);
  if (!OpenDataDrive(s, Fallback::kGiveUpOnEsc)) {
    // Esc on a drive that is not ready: start on the current drive instead.
    TakeDataDrive(s, "");
    OpenDataDrive(s, Fallback::kMainMenu);
  }

  screen.SetColors(s.colors.normal_fg, s.colors.normal_bg);
  screen.SetBorder(s.colors.border);
  return s.cold_start ? ShowBanner(s) : Destination::kMainMenu;
}

}  // namespace tw
