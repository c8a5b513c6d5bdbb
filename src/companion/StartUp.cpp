#include "companion/Companion.h"
#include "companion/LedgerFiles.h"
#include "kit/SaveStep.h"
#include "kit/StartSettings.h"

namespace tw {

namespace place {
inline constexpr Place kRecoverCompanionDrive{7031};
}  // namespace place

// The settings as tallywix reads them, and the data drive it handed over in
// CHAIN.tw, which stays for tallywix to read when control goes back.
Destination CompanionStartUp(Session& s) {
  TextScreen& screen = s.screen();
  screen.Reset();
  s.page_flip = !s.console.Monochrome();
  screen.Clear();
  s.report.period = ReportPeriod{};
  s.colors = Colors{};

  StartSettings settings;
  ReadConfig(s, settings);
  s.colors = settings.colors;
  ReadChain(s, settings);
  TakeDataDrive(s, settings.drive);
  // A save tallywix left unfinished is undone before a graph reads a file.
  RecoverDataDrive(s, place::kRecoverCompanionDrive);
  s.companion.account = AccountNumber(settings.account);
  ReadCompanionNames(s);

  screen.SetColors(s.colors.normal_fg, s.colors.normal_bg);
  screen.SetBorder(s.colors.border);
  return Destination::kMainMenu;
}

}  // namespace tw
