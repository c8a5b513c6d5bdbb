#pragma once
// The utilities menu and its maintenance programs: sorting the investment
// and check files by date, the names of the investment accounts and purchase
// groups, the owner's name, the minimum balance of the active account and a
// fresh set of data files. Each program returns to the utilities menu (the
// pack of the unpaid bills has a header of its own, Pack.h).

#include <string>
#include <string_view>

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

Destination UtilitiesMenu(Session& s);

Destination SortInvestFile(Session& s);
Destination SortCheckFile(Session& s);
Destination EditInvestNames(Session& s);
Destination EditGroupNames(Session& s);
Destination InstallOwnerName(Session& s);
Destination SetMinimumBalance(Session& s);
Destination StartNewDataFiles(Session& s);

// The prompt of the utilities menu and of the names menu.
inline constexpr std::string_view kChooseFunction = "   CHOOSE A FUNCTION";

// A whole number as the screens print it: a blank in place of the sign of
// a number that is not negative (5 as " 5", -5 as "-5").
inline std::string PrintedNumber(int n) {
  return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

}  // namespace tw
