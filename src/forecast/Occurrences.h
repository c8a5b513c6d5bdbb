#pragma once
// The days a bill or an expected income falls due: its stored date, then
// each date pay bills would move it to, one payment after another
// (records/BillDates.h). A day its month lacks (the 31st in April) falls on
// the month's last day; the stored day stays for the months that have it.

#include <vector>

#include "forecast/Schedule.h"

namespace tw {

// The day numbers (text/CalendarDate.h) of the item's occurrences up to
// `last_day`, in order. A bill's are all there, those before today too (it
// is still unpaid); an income's only from `today` on, as the ones before
// have come in.
std::vector<int> OccurrenceDays(const Scheduled& item, int today, int last_day);

// One occurrence: the day it falls due, and the day it counts on (today
// for a bill already overdue).
struct Due {
  const Scheduled* item;  // in the schedule it was found in
  int due_day;
  int counting_day;
};

// Every occurrence of the items of `account` (0: of every account) up to
// `last_day`, in the order they count: by the day they count on, overdue
// bills first by their due dates, then bills before income, then by
// account and number. On a day with both, the balance is never shown
// higher than it may be.
std::vector<Due> DueUpTo(const Schedule& schedule, int account, int today, int last_day);

}  // namespace tw
