#pragma once
// The checking menu's "Change active account": the list of the ten
// accounts, from which the user makes one active or renames any of them.

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

// Loops until an account is made active; then account.tw is rewritten with
// the ten names and the checking menu opens the new account's files.
Destination ChangeActiveAccount(Session& s);

}  // namespace tw
