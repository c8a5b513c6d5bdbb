/*
 * Projects the balances of one or more checking accounts and prints them as a report or as CSV.
 * The options are parsed first; the rest runs as the body given to RunOnDataSet, while the data
 * set is held. The schedule, the account names and today's date are read once there and shared by
 * the forecasts of all accounts chosen.
 */
#include <algorithm>

#include "cli/BillsCommand.h"
#include "cli/DataSetCommand.h"
#include "cli/ForecastOptions.h"
#include "forecast/Projection.h"
#include "records/DumpFormat.h"
#include "text/CalendarDate.h"
#include "text/Cp437.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

// The 90 is the default for --days and has to agree with the usage text; false leaves --all an
// unknown option for this command.
constexpr AheadCommand kForecast{
    "forecast",
    "usage: tallywix forecast [--days N] [--account N] [--csv] [DIR]\n"
    "\n"
    "The balance of a checking account of the data directory DIR projected from\n"
    "today to N days ahead (90, up to 366): the stored balance, then the balance\n"
    "after each unpaid bill and each expected income of the account, overdue\n"
    "bills counting today, and the lowest balance. Of account N, else of each\n"
    "account that has a bill or an income in turn. --csv writes\n"
    "date,account,payee,change,balance.\n",
    90, false};

// The account asked for, else each with a bill or an income, else the
// active one.
std::vector<int> AccountsOf(const Schedule& schedule, const AheadOptions& options, int active) {
  // The account asked for is shown even when the schedule has nothing for it.
  if (options.account) return {*options.account};
  std::vector<int> accounts;
  // Going by account, not by item, gives ascending order without duplicates: items of accounts 3,
  // 1 and 3 yield 1, 3.
  for (int k = 1; k <= kAccountCount; ++k)
    if (std::any_of(schedule.items.begin(), schedule.items.end(),
                    [k](const Scheduled& item) { return item.account == k; }))
      accounts.push_back(k);
  // Keeps the list from being empty, so the caller has at least one forecast to print.
  if (accounts.empty()) accounts.push_back(active);
  return accounts;
}

// Writes rows without a heading, because the caller writes that once for all accounts; the account
// column tells their rows apart.
void PrintCsv(const Forecast& forecast, std::ostream& out) {
  for (const ForecastLine& line : forecast.lines)
    out << IsoDate(DateOfDayNumber(line.due.counting_day)) << ',' << forecast.account << ','
        << CsvField(Cp437ToUtf8(line.due.item->payee)) << ','
        << FormatAmount(line.due.item->change()) << ',' << FormatAmount(line.balance) << "\n";
}

}  // namespace

int RunForecast(const std::vector<std::string>& args, const Settings& settings,
                const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err) {
  AheadOptions options;
  // A status comes back for --help as well as for a mistake, and the run ends before the data
  // directory is touched.
  if (std::optional<int> status = ParseAheadOptions(kForecast, args, options, out, err))
    return *status;
  return RunOnDataSet(
      "forecast", options.dir, settings, start_dir, out, err, [&](Session& s, int active) {
        const Schedule schedule = ReadSchedule(s.files);
        const AccountNames names = ReadAccountNames(s);
        const int today = TodayOf(s);
        if (options.csv) out << "date,account,payee,change,balance\n";
        bool first = true;
        for (int account : AccountsOf(schedule, options, active)) {
          const Forecast forecast = ForecastOf(schedule, account, today, options.days);
          if (options.csv) {
            PrintCsv(forecast, out);
            continue;
          }
          if (!first) out << "\n";
          first = false;
          const ForecastReport report = ForecastOfAccountReport(schedule, forecast, names);
          PrintLines(report.heading, out);
          PrintLines({report.columns}, out);
          PrintLines(report.rows, out);
        }
        // Left-out items belong to the whole schedule, so they are reported once after the loop,
        // even when a single account was asked for.
        if (options.csv) {
          PrintLeftOut(schedule, "forecast", err);
        } else if (!schedule.left_out.empty()) {
          out << "\n";
          PrintLines(LeftOutLines(schedule), out);
        }
        return exit_status::kEnded;
      });
}

}  // namespace tw
