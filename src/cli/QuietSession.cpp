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
      s(console, printer, clock, program_start, disk, home.string()) {
  s.files.history.on = settings.history;
}

bool TakeConfiguredDrive(Session& s, std::string* account) {
  s.files.disk().HoldHome();
  StartSettings start;
  try {
    ReadConfig(s, start);
  } catch (const KeysExhausted&) {
    return false;  // the error handler waited for a key: config.tw is unreadable
  }
  TakeDataDrive(s, start.drive);
  if (account) *account = start.account;
  return true;
}

}  // namespace tw
