#pragma once
// The companion program's own state: the checking account its graphs start
// from, what the bills ahead and forecast forms offer, and how its run ends
// when it cannot hand back to tallywix.

#include <string>

#include "text/ExitStatus.h"

namespace tw {

struct CompanionState {
  int account = 1;  // the checking account the graph form offers
  // The bills ahead form: the account (0 for every account) and the days
  // ahead; the forecast form's days (its account is `account`).
  int bills_account = 0;
  int bills_days = 30;
  int forecast_days = 90;
  int exit_status = exit_status::kEnded;
  std::string exit_message;  // shown once the terminal is given back
};

}  // namespace tw
