/*
 * Works out when bills and income fall due, and puts the days in the order in which they change a
 * balance. OccurrenceDays follows one item from date to date; DueUpTo gathers the days of all
 * items asked for and sorts them.
 */
#include "forecast/Occurrences.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <tuple>

#include "records/BillDates.h"
#include "text/CalendarDate.h"

namespace tw {

std::vector<int> OccurrenceDays(const Scheduled& item, int today, int last_day) {
  std::vector<int> days;
  EntryRecord at = item.dates;
  int previous = INT_MIN;
  for (;;) {
    const std::optional<CalendarDate> date = CalendarDateOf(at.month, at.day, at.year);
    // Two-digit years run out after 2068 (the next is 1969): no date later.
    if (!date) break;
    const int day = DayNumber(*date);
    // Stops when the dates no longer move forward, as when the two-digit year wraps round; without
    // this test the loop might not end.
    if (day <= previous || day > last_day) break;
    // For a monthly item stored as January 15, with today March 1 and the last day March 31, a
    // bill gives January 15, February 15 and March 15, an income just March 15.
    if (item.kind == ScheduledKind::kBill || day >= today) days.push_back(day);
    at = BillAfterPayment(at);
    if (at.type == kDeletedType) break;  // a one-time item is closed once paid
    previous = day;
  }
  return days;
}

std::vector<Due> DueUpTo(const Schedule& schedule, int account, int today, int last_day) {
  std::vector<Due> due;
  for (const Scheduled& item : schedule.items) {
    if (account != 0 && item.account != account) continue;
    for (int day : OccurrenceDays(item, today, last_day))
      due.push_back({&item, day, std::max(day, today)});
  }
  auto order = [](const Due& d) {
    // False sorts before true, so the comparison with kBill puts bills ahead of income.
    return std::make_tuple(d.counting_day, d.due_day, d.item->kind != ScheduledKind::kBill,
                           d.item->account, d.item->number);
  };
  std::stable_sort(due.begin(), due.end(),
                   [&](const Due& a, const Due& b) { return order(a) < order(b); });
  return due;
}

}  // namespace tw
