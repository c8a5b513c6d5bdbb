#include "shell/StartUp.h"

#include "kit/ErrorHandler.h"
#include "kit/Names.h"
#include "kit/SaveStep.h"
#include "kit/StartSettings.h"
#include "records/Disk.h"
#include "shell/Menus.h"

namespace tw {

namespace place {
inline constexpr Place kChainDelete{1112};
inline constexpr Place kRecoverDrive{1113};
}  // namespace place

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

  TakeDataDrive(s, settings.drive);
  // Before anything on the data drive is read.
  RecoverDataDrive(s, place::kRecoverDrive);
  s.files.SetAccountFiles(AccountNumber(settings.account));
  LoadNames(s);

  screen.SetColors(s.colors.normal_fg, s.colors.normal_bg);
  screen.SetBorder(s.colors.border);
  return s.cold_start ? ShowBanner(s) : Destination::kMainMenu;
}

}  // namespace tw
