#pragma once
// The four graphs computed from the files they read. Each leaves out what
// it cannot place (a month outside 1-12, a day outside 1-31, a year outside
// 1-99, an unknown type letter, a group or account number outside the names
// file, an amount of 0 or below) and counts it against its file; deleted
// entries ("Z") count nowhere.

#include <string>

#include "Session.h"
#include "companion/Graph.h"
#include "companion/LedgerFiles.h"

namespace tw {

// Graphs by month run from the first to the last month in which an entry
// of the period falls.

// The checking balance at the end of each month (or at the period's end, in
// its last month); entries before the period count in the balance.
Graph BalanceGraph(const EntryFile& checks, const ReportPeriod& period);

// Deposits and interest against checks, cash purchases and withdrawals of
// each month of the period.
Graph IncomeGraph(const EntryFile& checks, const ReportPeriod& period);

// Checks, cash purchases and withdrawals of the period per purchase group.
Graph SpendingGraph(const EntryFile& checks, const NamesFile& groups, const ReportPeriod& period);

// Purchases and rolled-over interest less sales of the period per
// investment account.
Graph InvestedGraph(const EntryFile& invest, const NamesFile& accounts, const ReportPeriod& period);

}  // namespace tw
