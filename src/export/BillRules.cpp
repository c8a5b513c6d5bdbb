#include "export/BillRules.h"

#include <algorithm>
#include <array>
#include <optional>

#include "records/BillDates.h"
#include "text/CalendarDate.h"

namespace tw {
namespace {

// Enough one-day rules to reach a leap day from any year.
constexpr int kMostSingleDays = 4;
constexpr int kLeapYear = 2000;

std::string Ordinal(int day) {
  const int tens = day / 10 % 10, ones = day % 10;
  const char* suffix = tens == 1   ? "th"
                       : ones == 1 ? "st"
                       : ones == 2 ? "nd"
                       : ones == 3 ? "rd"
                                   : "th";
  return std::to_string(day) + suffix;
}

const char* MonthWord(int month) {
  static constexpr std::array<const char*, 12> kMonths = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  return kMonths[month - 1];
}

}  // namespace

std::vector<std::string> RuleHeads(const EntryRecord& dates) {
  std::vector<std::string> heads;
  const bool monthly = dates.tax_flag == kMonthlyBill;
  const bool yearly = dates.tax_flag == kYearlyBill;
  // The day the repeating rule names: a yearly one no later than its
  // month's longest.
  const int rule_day =
      yearly ? std::min<int>(dates.day, DaysInMonth(kLeapYear, dates.month)) : dates.day;
  EntryRecord at = dates;
  for (int single = 0; single <= kMostSingleDays; ++single) {
    const std::optional<CalendarDate> date = CalendarDateOf(at.month, at.day, at.year);
    if (!date) break;
    if ((monthly || yearly) && date->day == rule_day) {
      const std::string every = monthly ? Ordinal(rule_day) + " day of month"
                                        : Ordinal(rule_day) + " " + MonthWord(date->month);
      heads.push_back("~ every " + every + " from " + IsoDate(*date));
      break;
    }
    heads.push_back("~ " + IsoDate(*date));
    if (!monthly && !yearly) break;
    at = BillAfterPayment(at);
  }
  return heads;
}

}  // namespace tw
