#pragma once
// The cash-flow forecast of one checking account: its stored balance
// today, then the balance after each bill and each expected income of the
// account up to the horizon, a bill already overdue counting on today's
// date once for every payment still to make; the lowest balance and its
// day; and which bills take the balance below the account's minimum.

#include <vector>

#include "forecast/Occurrences.h"
#include "forecast/Schedule.h"

namespace tw {

struct ForecastLine {
  Due due;             // its item is one of the schedule the forecast was made of
  double balance = 0;  // after it
  // A bill that leaves the balance below the minimum balance (or zero).
  bool below_minimum = false;
};

struct Forecast {
  int account = 1;
  bool present = false;  // the account's check file is there
  int today = 0;         // day numbers (text/CalendarDate.h)
  int last_day = 0;
  double balance_today = 0;
  int minimum = 0;  // the minimum balance flag, whole dollars
  std::vector<ForecastLine> lines;
  // The lowest balance from today on (today's balance when nothing lowers
  // it), the first day it is reached, and whether it falls below the
  // minimum balance or below zero.
  double lowest = 0;
  int lowest_day = 0;
  bool lowest_below = false;
};

// `days` ahead of `today` (both day numbers).
Forecast ForecastOf(const Schedule& schedule, int account, int today, int days);

// Whether `balance` lies below the account's minimum balance or below
// zero, counted in cents as the balance is shown.
bool BelowMinimum(const Forecast& forecast, double balance);

// The lowest balance of each day from today to the last day, one value a
// day: the balance the day starts with, or a lower one a bill leaves before
// an income of the same day comes in, so that the lowest balance shows.
std::vector<double> DailyLows(const Forecast& forecast);

}  // namespace tw
