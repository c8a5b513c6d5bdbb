#include "cli/QuietSession.h"

#include "kit/StartSettings.h"
#include "text/ErrorCode.h"

namespace tw {

void NoProgramStart::StartCompanion(Console&, const std::string&) {
  RaiseError(err::kFileNotFound);
}

QuietSession::QuietSession(const Settings& settings, const std::filesystem::path& home,
                           const std::filesystem::path& start_dir)
    : disk(Drives::FromSettings(home, start_dir, settings.drive_dirs)),
      clock(settings.today),
      s(console, printer, clock, program_start, disk, home.string()) {}

std::string TakeDataDirectory(Session& s, const std::optional<int>& account, std::ostream& out) {
  // One program per data directory, the commands too.
  s.files.disk().HoldHome();
  StartSettings start;
  try {
    ReadConfig(s, start);
  } catch (const KeysExhausted&) {
    return "config.tw cannot be read";  // the error handler waited for a key
  }
  TakeDataDrive(s, start.drive);
  s.files.SetAccountFiles(account.value_or(AccountNumber(start.account)));
  Recovery recovery = s.files.RecoverUnfinishedWork();
  if (recovery == Recovery::kNotFinished)
    return "an unfinished save on the data drive cannot be undone";
  if (recovery == Recovery::kFinished)
    out << "An unfinished save of an earlier run was undone first.\n";
  return "";
}

}  // namespace tw
