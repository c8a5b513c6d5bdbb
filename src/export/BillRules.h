#pragma once
// The heads of the periodic rules that place a bill, or an expected income,
// on the days the forecast places it (forecast/Occurrences.h): its stored
// date, then each date pay bills would move it to, a day the month lacks on
// the month's last day.
//
// Written as Debian's hledger 1.25 reads them right: `every 15th day of
// month from DATE` and `every 20th May from DATE` place a month's or a
// year's day, the month's last day where the month lacks it, but only when
// DATE is itself such a day (a DATE off the rule's day adds an occurrence
// before it, and `every 31st day of month from 2027-02-28` falls on every
// 28th), and `yearly from DATE` is refused. So the occurrences before the
// first that lies on the stored day (a bill on the 31st due in February, a
// yearly bill on the 29th of February due in a year without it) are rules
// of one day each, and the repeating rule starts at that first one. A yearly
// bill on the 30th or 31st of February repeats as the 29th, which hledger
// places on the 28th in the other years.

#include <string>
#include <vector>

#include "records/Records.h"

namespace tw {

// `dates` holds the stored date and the repeat in a bill's fields (the tax
// flag: M monthly, Y yearly, anything else once); the date must be one the
// calendar holds (text/CalendarDate.h). "~ 2027-02-28", then "~ every 31st
// day of month from 2027-03-31".
std::vector<std::string> RuleHeads(const EntryRecord& dates);

}  // namespace tw
