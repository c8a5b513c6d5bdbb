/*
 * Calendar and money helpers: two-digit years become four-digit ones, and dollars become whole
 * cents and text again, with range checks on budget years and amounts.
 */
#include "budget/Budget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tw {

bool SameEveryMonth(const std::array<Cents, kMonths>& amounts) {
  return std::all_of(amounts.begin(), amounts.end(),
                     [&](Cents amount) { return amount == amounts[0]; });
}

bool BudgetYearHeld(int year) {
  return (year >= 1969 && year <= 1999) || (year >= 2001 && year <= 2068);
}

int CalendarYearOf(int stored_year) {
  if (stored_year < 1 || stored_year > 99) return 0;
  return stored_year >= 69 ? 1900 + stored_year : 2000 + stored_year;
}

YearMonth YearMonthOf(const std::string& mm_dd_yyyy) {
  return {std::atoi(mm_dd_yyyy.substr(6, 4).c_str()), std::atoi(mm_dd_yyyy.substr(0, 2).c_str())};
}

Cents ToCents(double dollars) {
  return static_cast<Cents>(std::llround(dollars * 100));
}

std::optional<Cents> BudgetAmount(double dollars) {
  // A NaN fails both comparisons.
  if (!(dollars >= 0 && dollars < 1e9)) return std::nullopt;
  // The limit is tested after rounding: 999,999.994 gives 99,999,999 cents and passes, 999,999.996
  // gives 100,000,000 and is refused.
  const Cents cents = ToCents(dollars);
  if (cents > kLargestBudget) return std::nullopt;
  return cents;
}

std::string CentsText(Cents cents) {
  char text[32];
  // The sign is printed apart because -5 / 100 is 0 and would lose it; -5 gives "-0.05".
  std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "",
                static_cast<long long>(std::llabs(cents) / 100),
                static_cast<long long>(std::llabs(cents) % 100));
  return text;
}

}  // namespace tw
