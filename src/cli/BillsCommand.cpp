/*
 * Runs the bills command: the options are parsed first, then RunOnDataSet opens the data directory
 * and hands the session and the active account to the lambda here. The lambda reads the schedule
 * once and prints it either as CSV or as the lines of a report. Both forms use the same account,
 * today and number of days.
 */
#include "cli/BillsCommand.h"

#include "cli/DataSetCommand.h"
#include "cli/ForecastOptions.h"
#include "forecast/Schedule.h"
#include "records/DumpFormat.h"
#include "text/CalendarDate.h"
#include "text/Cp437.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

constexpr AheadCommand kBills{
    "bills",
    "usage: tallywix bills [--days N] [--account N | --all] [--csv] [DIR]\n"
    "\n"
    "The unpaid bills and the expected income of the data directory DIR falling\n"
    "due from today to N days ahead (30, up to 366), overdue bills first, of\n"
    "config.tw's active account, of account N or of every account (--all).\n"
    "--csv writes date,account,kind,payee,amount,days (days until due, below 0\n"
    "when late).\n",
    30, true};

void PrintCsv(const Schedule& schedule, int account, int today, int days, std::ostream& out) {
  out << "date,account,kind,payee,amount,days\n";
  // Dates are compared as day numbers: with today 1000 and 30 days the limit is 1030, and a bill
  // due on day 998 shows -2 in the days column.
  for (const Due& due : DueUpTo(schedule, account, today, today + days)) {
    const Scheduled& item = *due.item;
    out << IsoDate(DateOfDayNumber(due.due_day)) << ',' << item.account << ','
        << (item.kind == ScheduledKind::kBill ? "bill" : "income") << ','
        << CsvField(Cp437ToUtf8(item.payee)) << ',' << FormatAmount(item.change()) << ','
        << due.due_day - today << "\n";
  }
}

}  // namespace

int RunBills(const std::vector<std::string>& args, const Settings& settings,
             const std::filesystem::path& start_dir, std::ostream& out, std::ostream& err) {
  AheadOptions options;
  // A status here means the command is already over, so the data directory is not opened.
  if (std::optional<int> status = ParseAheadOptions(kBills, args, options, out, err))
    return *status;
  return RunOnDataSet(
      "bills", options.dir, settings, start_dir, out, err, [&](Session& s, int active) {
        const Schedule schedule = ReadSchedule(s.files);
        // Account 0 stands for every account.
        const int account = options.all ? 0 : options.account.value_or(active);
        const int today = TodayOf(s);
        if (options.csv) {
          PrintCsv(schedule, account, today, options.days, out);
          // What the schedule left out goes to `err`, which keeps the CSV on `out` readable by a
          // program.
          PrintLeftOut(schedule, "bills", err);
          return exit_status::kEnded;
        }
        const ForecastReport report =
            BillsAheadReport(schedule, ReadAccountNames(s), account, today, options.days);
        PrintLines(report.heading, out);
        PrintLines({report.columns}, out);
        PrintLines(report.rows, out);
        PrintLines(report.left_out, out);
        return exit_status::kEnded;
      });
}

}  // namespace tw
