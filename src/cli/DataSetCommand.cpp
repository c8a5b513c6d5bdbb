/*
 * Prepares a data set for a command and hands it to that command's body, turning the failures it
 * expects into a message and an exit status. RunOnDataSet works in a fixed order: find the
 * directory, open a quiet session, take the drive from config.tw, undo an unfinished save, check
 * that there are data files, then call the body. The other shared functions serve such bodies:
 * they read names and the clock through the same session and print text as UTF-8.
 */
#include "cli/DataSetCommand.h"

#include <memory>

#include "cli/Home.h"
#include "cli/QuietSession.h"
#include "kit/Names.h"
#include "store/DirectoryLock.h"
#include "text/CalendarDate.h"
#include "text/Cp437.h"
#include "text/ErrorCode.h"
#include "text/ExitStatus.h"

namespace tw {
namespace {

// A data drive holding a data set: its unpaid bills or a check file.
bool HoldsDataSet(Session& s) {
  Disk& disk = s.files.disk();
  if (disk.Exists(s.files.data_drive + kUnpaidFile)) return true;
  // One check file of one account is enough, so a set without its unpaid bills file still counts.
  for (int k = 1; k <= kAccountCount; ++k)
    if (disk.Exists(s.files.data_drive + CheckFileName(k))) return true;
  return false;
}

}  // namespace

int RunOnDataSet(const std::string& command, const std::optional<std::string>& dir,
                 const Settings& settings, const std::filesystem::path& start_dir,
                 std::ostream& out, std::ostream& err,
                 const std::function<int(Session& s, int active_account)>& body) {
  const std::string program = "tallywix " + command + ": ";
  HomeResult home = ResolveHome(dir, settings, start_dir);
  if (home.path.empty()) {
    err << program << home.error << "\n";
    return exit_status::kUsage;
  }
  auto quiet = std::make_unique<QuietSession>(settings, home.path, start_dir);
  Session& s = quiet->s;
  try {
    const std::optional<int> active = TakeConfigDrive(s);
    if (!active) {
      err << program << "config.tw cannot be read\n";
      return exit_status::kFileUnread;
    }
    // Comes before the check for data files and before the body, so both look at files already put
    // right.
    const Recovery recovery = s.files.RecoverUnfinishedWork();
    if (recovery == Recovery::kNotFinished) {
      err << program << "an unfinished save on the data drive cannot be undone\n";
      return exit_status::kFileUnread;
    }
    if (recovery == Recovery::kFinished)
      out << "An unfinished save of an earlier run was undone first.\n";
    if (!HoldsDataSet(s)) {
      err << program << "no data files in "
          << s.files.disk().Resolve(s.files.data_drive + ".").parent_path().string()
          << ": start new data files first\n";
      return exit_status::kFileUnread;
    }
    return body(s, *active);
  } catch (const DirectoryInUse& in_use) {
    // Has a handler of its own so that a directory in use ends with kInUse, not kFileUnread.
    err << program << in_use.what() << "\n";
    return exit_status::kInUse;
  } catch (const DeviceError& e) {
    err << program << e.what() << "\n";
    return exit_status::kFileUnread;
  }
}

AccountNames ReadAccountNames(Session& s) {
  AccountNames names;
  const std::string file = s.files.data_drive + kAccountNamesFile;
  if (!s.files.disk().Exists(file)) return names;
  std::unique_ptr<TextReader> reader = s.files.disk().OpenText(file);
  // A short file ends the loop early: after three lines, names 1 to 3 are set and the rest keep
  // their initial value.
  for (int k = 1; k <= kAccountCount && !reader->AtEnd(); ++k)
    names[k] = AccountNameFromLine(reader->ReadLine());
  return names;
}

int TodayOf(const Session& s) {
  return DayNumber(DateOfClockText(s.clock.Today()));
}

void PrintLeftOut(const Schedule& schedule, const std::string& command, std::ostream& err) {
  for (const LeftOutItem& item : schedule.left_out)
    err << "tallywix " << command << ": left out " << item.file << " record " << item.record
        << (item.payee.empty() ? "" : ", " + Cp437ToUtf8(item.payee)) << ": " << item.why << "\n";
}

void PrintLines(const std::vector<ReportLine>& lines, std::ostream& out) {
  for (const ReportLine& line : lines) {
    std::string text = Cp437ToUtf8(line.text);
    // For "ab  " the last non-blank is at 1, so erasing starts at 2. On a line of blanks npos + 1
    // wraps to 0 and the line becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << "\n";
  }
}

}  // namespace tw
