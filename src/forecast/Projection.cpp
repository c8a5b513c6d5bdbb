/*
 * Runs an account's balance forward through its bills and income. ForecastOf takes the occurrences
 * in DueUpTo's order and records the balance after each one; DailyLows later turns those lines
 * into one value a day. Both rely on that order, in which bills come before income due the same
 * day.
 */
#include "forecast/Projection.h"

#include <algorithm>
#include <cstdint>

#include "text/FormatTemplate.h"

namespace tw {

bool BelowMinimum(const Forecast& forecast, double balance) {
  // A minimum under zero counts as zero. The product is made in 64 bits so that a large minimum
  // cannot overflow: 250 dollars become 25000 cents.
  return BelowInCents(balance, std::int64_t{std::max(forecast.minimum, 0)} * 100);
}

Forecast ForecastOf(const Schedule& schedule, int account, int today, int days) {
  Forecast forecast;
  forecast.account = account;
  forecast.present = schedule.accounts[account].present;
  forecast.today = today;
  forecast.last_day = today + days;
  forecast.balance_today = schedule.accounts[account].balance;
  // Must be set before the loop, where BelowMinimum reads it from the forecast.
  forecast.minimum = schedule.accounts[account].minimum;
  forecast.lowest = forecast.balance_today;
  forecast.lowest_day = today;
  double balance = forecast.balance_today;
  for (const Due& due : DueUpTo(schedule, account, today, forecast.last_day)) {
    balance += due.item->change();
    const bool bill = due.item->kind == ScheduledKind::kBill;
    forecast.lines.push_back({due, balance, bill && BelowMinimum(forecast, balance)});
    // Strictly lower, so the first day of an equal low is kept. From 100, a bill of 30 and an
    // income of 50 on one day give 70, then 120, and the lowest is 70.
    if (balance < forecast.lowest) {
      forecast.lowest = balance;
      forecast.lowest_day = due.counting_day;
    }
  }
  // Can be true with no line marked, when today's balance is already below the limit.
  forecast.lowest_below = BelowMinimum(forecast, forecast.lowest);
  return forecast;
}

std::vector<double> DailyLows(const Forecast& forecast) {
  std::vector<double> lows;
  double balance = forecast.balance_today;
  auto line = forecast.lines.begin();
  for (int day = forecast.today; day <= forecast.last_day; ++day) {
    double low = balance;
    // `line` moves through the list once, which works because the lines are sorted by counting day
    // and none counts before today. Starting from 100, balances of 20 and 220 on one day give a
    // low of 20, and the next day starts from 220.
    for (; line != forecast.lines.end() && line->due.counting_day == day; ++line) {
      balance = line->balance;
      low = std::min(low, balance);
    }
    lows.push_back(low);
  }
  return lows;
}

}  // namespace tw
