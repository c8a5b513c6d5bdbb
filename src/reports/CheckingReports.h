#pragma once
// The checking reports menu and its reports, and checkbook balancing. The
// menu and balancing are destinations of the checking menu; every report
// ends in the main menu or back in the reports menu.

#include <string>

#include "Session.h"
#include "kit/Flow.h"
#include "records/EntryTypes.h"

namespace tw {

Destination ReportsMenu(Session& s);
Destination CheckbookBalancing(Session& s);

// The reports of the menu, on the active account's files as the menu opened
// them (the unpaid-bills report opens its own file and puts the account's
// back).
Destination CheckRegister(Session& s, bool deposits_only);
Destination TaxDeductionList(Session& s);
Destination PurchasesSummary(Session& s);
Destination GroupDetail(Session& s);
Destination UnpaidBillsReport(Session& s);

// The check column of a spending entry in the tax list and the group
// detail: the check number as a number, " CASH" or " WDL ".
std::string SpendingColumn(const EntryRecord& entry, bool zero_blank);

}  // namespace tw
