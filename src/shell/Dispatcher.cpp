/*
 * Maps a destination to the menu or screen that serves it and hands this mapping to
 * RunDestinations, together with the starting point and the place for uncaught failures. What a
 * screen returns is itself a destination.
 */
#include "checking/CheckingMenu.h"
#include "invest/InvestMenu.h"
#include "kit/Dispatch.h"
#include "reports/CheckingReports.h"
#include "shell/Menus.h"
#include "shell/StartUp.h"
#include "utilities/Utilities.h"

namespace tw {

namespace place {
// A failure no program step caught: handled as an unexpected error.
inline constexpr Place kUnwrapped{9999};
}  // namespace place

namespace {

Destination Run(Session& s, Destination to) {
  switch (to) {
    case Destination::kStartUp:
      return StartUp(s);
    case Destination::kMainMenu:
      return MainMenu(s);
    case Destination::kExit:
      return ConfirmExit(s);
    case Destination::kCheckingMenu:
      return CheckingMenu(s);
    case Destination::kReportsMenu:
      return ReportsMenu(s);
    case Destination::kBalancing:
      return CheckbookBalancing(s);
    case Destination::kInvestMenu:
      return InvestMenu(s);
    case Destination::kUtilitiesMenu:
      return UtilitiesMenu(s);
    // Maps to itself, so running it opens no screen.
    case Destination::kEnd:
      return Destination::kEnd;
  }
  // Reached only by a value outside the cases above, since each of them returns.
  return Destination::kMainMenu;
}

}  // namespace

void RunProgram(Session& s, Destination start) {
  RunDestinations(s, start, place::kUnwrapped, Run);
}

}  // namespace tw
