#pragma once
// plot510, the companion program: its start-up, its menu of graphs (and,
// later, further utilities), and the hand-back to tallywix.

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

// Runs the companion from its start-up until it ends; returns its exit
// status (s.companion.exit_message says why when it is not 0).
int RunCompanion(Session& s);

Destination CompanionStartUp(Session& s);
Destination CompanionMenu(Session& s);
// The bills ahead, the forecast of an account with its graph, and the
// expected income, in a menu of their own.
void RunForecastMenu(Session& s);
// The budgets: the month, the year, setting them and filling them from history.
void RunBudgetsMenu(Session& s);
// Writes the journal, bills and CSV files and lists what it did.
void RunExportScreen(Session& s);
// Imports a bank statement into a checking account after showing what it adds.
void RunImportScreen(Session& s);
// Reconciles a checking account with its statement; re-checks the kept ones.
void RunReconcileScreen(Session& s);
// Lists the saves of the history and takes them back (an undo).
void RunHistoryScreen(Session& s);
// Starts tallywix in place of the companion.
Destination HandBackToTallywix(Session& s);

}  // namespace tw
