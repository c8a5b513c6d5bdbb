#pragma once
// The forms of the companion's reconcile: the checking account, whether to
// go on with a reconcile left unfinished, and the statement (its date,
// ending balance and, for an account's first statement, the opening
// balance).

#include "Session.h"
#include "reconcile/Reconcile.h"

namespace tw {

// Edits the account slot until it holds 1-10 (true) or Esc (false).
bool AskReconcileAccount(Session& s, int& account);

// Shows the draft and asks whether to go on with it: Y (true) or N; Esc
// leaves (`left`).
bool AskGoOnWithDraft(Session& s, const StatementBlock& draft, bool& left);

// The statement's form, proposed from the account's last import when it
// recorded a date and an ending balance; edited until the values are valid
// (true, `request` filled) or Esc (false). An account's first statement
// takes an opening balance, blank for the entries verified by its date.
bool AskStatement(Session& s, const KeptStatements& kept, int account, StatementRequest& request);

}  // namespace tw
