/*
 * Lays out bills ahead and the forecast as fixed-width lines of text. BillsAheadReport asks
 * DueUpTo for the occurrences itself, while ForecastOfAccountReport prints a Forecast that
 * ForecastOf has already worked out. Both build their rows with the same helpers, so payees and
 * amounts stay under the column titles, and both finish with LeftOutLines. The Due values they
 * read point into a Schedule, which must stay in place and unchanged while a report is built.
 */
#include "forecast/ForecastReport.h"

#include <cstdio>

#include "text/CalendarDate.h"
#include "text/FormatTemplate.h"

namespace tw {
namespace {

constexpr const char* kAmount = "#######.##";

// "$1000.00", "-$30.00".
std::string Dollars(double amount) {
  std::string text = FormatTemplate("$$##########.##", {amount});
  // The amount is set in running text, so the blanks that pad it to the template's width are cut
  // off.
  return text.substr(text.find_first_not_of(' '));
}

std::string Days(int count) {
  return std::to_string(count) + (count == 1 ? " day" : " days");
}

std::string Payee(const Scheduled& item) {
  // Cutting to 25 characters first keeps the subtraction below from going under zero. "Gas" then
  // gets 22 blanks, so the amount after it stays in its column.
  std::string payee = item.payee.substr(0, 25);
  return payee + std::string(25 - payee.size(), ' ');
}

std::string Horizon(int today, int days) {
  // The last day belongs to the horizon: 30 days from 01/01/27 end on 01/31/27, and DueUpTo still
  // takes in what falls due that day.
  return Days(days) + " from " + ShortDate(today) + " to " + ShortDate(today + days);
}

// A row: "*" in its first column when it is highlighted, for the printer
// and the command line, which show no colours.
ReportLine Row(const std::string& text, bool highlighted) {
  // A row without the mark gets a blank in its place, so the dates line up either way; the column
  // titles start with a blank to match.
  return {(highlighted ? "*" : " ") + text, highlighted};
}

}  // namespace

std::vector<ReportLine> LeftOutLines(const Schedule& schedule) {
  std::vector<ReportLine> lines;
  // An item without a payee loses the comma as well: "Left out: unpaid.dat record 9: no such
  // date".
  for (const LeftOutItem& item : schedule.left_out)
    lines.push_back({"Left out: " + item.file + " record " + std::to_string(item.record) +
                     (item.payee.empty() ? "" : ", " + item.payee) + ": " + item.why});
  return lines;
}

const char* const kIncomeColumns =
    "  ID  Acct  Payee                         Amount  First     Repeat";

std::string IncomeLine(const StoredIncome& stored) {
  const IncomeRecord& income = stored.income;
  // A repeat that is none of the three shows as "?" instead of raising an error, so the income
  // still gets its line.
  const char* repeat = income.repeat == kMonthlyIncome  ? "monthly"
                       : income.repeat == kYearlyIncome ? "yearly"
                       : income.repeat == kOnceIncome   ? "once"
                                                        : "?";
  char date[24];
  std::snprintf(date, sizeof date, "%02d/%02d/%02d", income.month, income.day, income.year % 100);
  return FormatTemplate("####  ##    \\                       \\ ",
                        {stored.number, income.account, income.payee}) +
         FormatTemplate(kAmount, {income.amount}) + "  " + date + "  " + repeat;
}

std::string ShortDate(int day_number) {
  const CalendarDate date = DateOfDayNumber(day_number);
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month, date.day, date.year % 100);
  return text;
}

std::string WhenDue(int due_day, int today) {
  if (due_day == today) return "today";
  if (due_day < today) return Days(today - due_day) + " late";
  return "in " + Days(due_day - today);
}

std::string AccountTitle(const AccountNames& names, int account) {
  std::string title = "ACCOUNT " + std::to_string(account);
  std::string name = names[account];
  // For a name that is all blanks or empty, find_last_not_of gives npos, and npos + 1 wraps to 0.
  // The whole name is then erased and the title stands alone.
  name.erase(name.find_last_not_of(' ') + 1);
  return name.empty() ? title : title + ": " + name;
}

ForecastReport BillsAheadReport(const Schedule& schedule, const AccountNames& names, int account,
                                int today, int days) {
  ForecastReport report;
  // Account 0 must not reach AccountTitle, which would look up names[0], a slot that stands for no
  // account.
  report.heading = {{"BILLS AHEAD, " +
                     (account == 0 ? std::string("ALL ACCOUNTS") : AccountTitle(names, account))},
                    {Horizon(today, days)}};
  report.columns = {" Due       Acct  Payee                         Amount  When"};
  for (const Due& due : DueUpTo(schedule, account, today, today + days)) {
    const Scheduled& item = *due.item;
    // Only a bill can be highlighted here, since OccurrenceDays drops the income days before
    // today.
    report.rows.push_back(Row(ShortDate(due.due_day) + "  " + FormatTemplate("##", {item.account}) +
                                  "    " + Payee(item) + " " +
                                  FormatTemplate(kAmount, {item.change()}) + "  " +
                                  WhenDue(due.due_day, today),
                              due.due_day < today));
  }
  // Items left out are listed for the whole schedule, not just for `account`: the account number
  // may be the very thing that is wrong with one.
  report.left_out = LeftOutLines(schedule);
  return report;
}

// `schedule` supplies just the left-out lines; the rows come from `forecast`, whose items must
// still be alive in the schedule it was made from.
ForecastReport ForecastOfAccountReport(const Schedule& schedule, const Forecast& forecast,
                                       const AccountNames& names) {
  ForecastReport report;
  const int account = forecast.account;
  report.heading.push_back({"FORECAST OF CHECKING " + AccountTitle(names, account)});
  report.heading.push_back({Horizon(forecast.today, forecast.last_day - forecast.today) +
                            ", minimum balance $" + std::to_string(forecast.minimum)});
  std::string lowest =
      "Lowest balance " + Dollars(forecast.lowest) + " on " + ShortDate(forecast.lowest_day);
  // lowest_below covers both limits, so the worse one is named first. With a minimum of 100, a low
  // of 40.00 is "below the minimum balance" and one of -5.00 is "below zero".
  if (forecast.lowest_below)
    lowest += BelowInCents(forecast.lowest, 0) ? ", below zero" : ", below the minimum balance";
  report.heading.push_back({lowest, forecast.lowest_below});
  report.heading.push_back(
      {"Balance today " + Dollars(forecast.balance_today) +
       (forecast.present ? "" : " (" + CheckFileName(account) + " is missing)")});
  report.columns = {" Date      Payee                         Change     Balance"};
  for (const ForecastLine& line : forecast.lines) {
    const Due& due = line.due;
    std::string text = ShortDate(due.counting_day) + "  " + Payee(*due.item) + " " +
                       FormatTemplate(kAmount, {due.item->change()}) + "  " +
                       FormatTemplate(kAmount, {line.balance});
    // The date column shows the counting day, which is today for an overdue bill. Passing that day
    // as `today` adds how late it is: due on day 95 and counted on day 100 gives "5 days late".
    if (due.due_day < due.counting_day) text += "  " + WhenDue(due.due_day, due.counting_day);
    report.rows.push_back(Row(text, line.below_minimum));
  }
  report.left_out = LeftOutLines(schedule);
  return report;
}

}  // namespace tw
