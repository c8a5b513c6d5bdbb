/*
 * Brings a Session without a screen to the point where a command can use the account files.
 * Control runs from TakeDataDirectory down to TakeConfiguredDrive, so the home is held before
 * config.tw is read, and the data drive is taken before recovery runs.
 */
#include "cli/QuietSession.h"

#include "kit/StartSettings.h"
#include "text/ErrorCode.h"

namespace tw {

void NoProgramStart::StartCompanion(Console&, const std::string&) {
  RaiseError(err::kFileNotFound);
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

std::optional<int> TakeConfigDrive(Session& s) {
  std::string account;
  if (!TakeConfiguredDrive(s, &account)) return std::nullopt;
  return AccountNumber(account);
}

std::string TakeDataDirectory(Session& s, const std::optional<int>& account, std::ostream& out) {
  const std::optional<int> active = TakeConfigDrive(s);
  if (!active) return "config.tw cannot be read";
  // An account given by the caller wins over config.tw's, and is set before recovery starts.
  s.files.SetAccountFiles(account.value_or(*active));
  Recovery recovery = s.files.RecoverUnfinishedWork();
  // Notices are printed before the outcome is tested, so they also appear when recovery fails.
  for (const std::string& notice : s.files.recovery_notes().Notices()) out << notice << "\n";
  if (recovery == Recovery::kNotFinished)
    return "an unfinished save on the data drive cannot be undone (" +
           s.files.recovery_notes().error_text + ")";
  if (recovery == Recovery::kFinished)
    out << "An unfinished save of an earlier run was undone first.\n";
  return "";
}

}  // namespace tw
