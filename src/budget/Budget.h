#pragma once
// Budgets: for a purchase group of a checking account and a budget year, an
// amount for each month and whether what is left of a month rolls over into
// the next. Money is counted in cents here, so that a budget spent to the
// cent is left at zero, never a hair below it.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace tw {

using Cents = std::int64_t;

inline constexpr int kFirstBudgetGroup = 1, kLastBudgetGroup = 99;
inline constexpr int kMonths = 12;
// The largest amount a budget takes for a month: $999,999.99.
inline constexpr Cents kLargestBudget = 99999999;

struct Budget {
  int account = 0;  // 1-10
  int group = 0;    // 1-99
  int year = 0;     // four digits
  bool rollover = false;
  std::string name;  // the group's name (code page 437, 20 wide) when last saved
  std::array<Cents, kMonths> amounts{};
};

// Whether the twelve amounts are one amount for every month.
bool SameEveryMonth(const std::array<Cents, kMonths>& amounts);

// A budget file that cannot be used as it is (damaged, cut short, or no
// budget file at all), or a budget that cannot be set: what is wrong, in
// words for the user.
class BudgetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The budget years are the years the two-digit year of an entry holds:
// 1969-1999 and 2001-2068 (a stored 00 is no calendar year).
bool BudgetYearHeld(int year);
// The four-digit year of a stored two-digit one, as POSIX %y reads it; 0
// for one no calendar holds (0 or outside 1-99).
int CalendarYearOf(int stored_year);

// A month counted from year 0: year x 12 + month - 1.
inline int MonthIndex(int year, int month) {
  return year * kMonths + month - 1;
}

// The year and month of a date as the clock gives it, "MM-DD-YYYY".
struct YearMonth {
  int year = 0;
  int month = 0;
};
YearMonth YearMonthOf(const std::string& mm_dd_yyyy);

// An amount in dollars as cents, halves away from zero.
Cents ToCents(double dollars);
// A budget amount: 0 to kLargestBudget, else nullopt.
std::optional<Cents> BudgetAmount(double dollars);
// "1234.50", "-0.05": two decimals, no separators.
std::string CentsText(Cents cents);

}  // namespace tw
