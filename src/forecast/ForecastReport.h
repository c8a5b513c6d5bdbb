#pragma once
// The bills ahead and the forecast as lines of text, the same on the
// screen, on the printer and on the command line: a heading, the column
// titles, then a line a bill or income, each line marked when it is to be
// highlighted (a bill overdue, a bill taking the balance below the
// minimum): in colour on the screen, and by a "*" in the first column of
// the rows everywhere.

#include <array>
#include <string>
#include <vector>

#include "forecast/IncomeFile.h"
#include "forecast/Occurrences.h"
#include "forecast/Projection.h"
#include "forecast/Schedule.h"

namespace tw {

struct ReportLine {
  std::string text;  // code page 437, at most 76 characters
  bool highlighted = false;
};

struct ForecastReport {
  std::vector<ReportLine> heading;
  ReportLine columns;
  std::vector<ReportLine> rows;
  std::vector<ReportLine> left_out;  // what the forecast could not place, after the rows
};

// The account names of account.tw (code page 437), 1 to 10.
using AccountNames = std::array<std::string, kAccountCount + 1>;

// Every bill and income of `account` (0: of every account) due from
// today to `days` ahead, the overdue bills first.
ForecastReport BillsAheadReport(const Schedule& schedule, const AccountNames& names, int account,
                                int today, int days);

ForecastReport ForecastOfAccountReport(const Schedule& schedule, const Forecast& forecast,
                                       const AccountNames& names);

// What the schedule leaves out: "Left out: unpaid.dat record 9, Gas: no
// such date".
std::vector<ReportLine> LeftOutLines(const Schedule& schedule);

// The expected income as a list: its column titles, and a line an income
// with its number.
extern const char* const kIncomeColumns;
std::string IncomeLine(const StoredIncome& income);

// "01/15/27".
std::string ShortDate(int day_number);
// "5 days late", "today", "in 1 day".
std::string WhenDue(int due_day, int today);
// "ACCOUNT 1: Joint", "ACCOUNT 2" for one without a name.
std::string AccountTitle(const AccountNames& names, int account);

}  // namespace tw
