#pragma once
// What the commands on a data set's bills and expected income (bills,
// forecast, income) share: the data directory found as the program finds
// it, config.tw's data drive, the lock, an unfinished save put right first,
// and the exit statuses of what fails.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Session.h"
#include "cli/Settings.h"
#include "forecast/ForecastReport.h"

namespace tw {

// Runs `body` on the data set of DIR (`dir`), its drive taken and held;
// `body` gets config.tw's active account and returns the exit status. A
// directory refused is kUsage; the data directory in use, a file that
// cannot be read, a data drive without data files and a failing save are
// kFileUnread (kInUse), with why on
// `err` after "tallywix COMMAND: ".
int RunOnDataSet(const std::string& command, const std::optional<std::string>& dir,
                 const Settings& settings, const std::filesystem::path& start_dir,
                 std::ostream& out, std::ostream& err,
                 const std::function<int(Session& s, int active_account)>& body);

// The ten account names of account.tw on the data drive; blanks where there
// is none.
AccountNames ReadAccountNames(Session& s);

// Today, as the program sees it, as a day number.
int TodayOf(const Session& s);

// What the schedule leaves out, a line each on `err` after the command's
// name: the CSV output stays CSV.
void PrintLeftOut(const Schedule& schedule, const std::string& command, std::ostream& err);

// The lines in UTF-8, trailing blanks removed.
void PrintLines(const std::vector<ReportLine>& lines, std::ostream& out);

}  // namespace tw
