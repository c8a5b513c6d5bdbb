#include "cli/QuietSession.h"

#include "kit/StartSettings.h"
#include "text/ErrorCode.h"

namespace tw {

void NoProgramStart::StartCompanion(Console&, const std::string&) {
  RaiseError(err::kFileNotFound);
}

std::optional<int> TakeConfigDrive(Session& s) {
  s.files.disk().HoldHome();
  StartSettings start;
  try {
    ReadConfig(s, start);
  } catch (const KeysExhausted&) {
    return std::nullopt;  // the error handler waited for a key: config.tw is unreadable
  }
  TakeDataDrive(s, start.drive);
  return AccountNumber(start.account);
}

}  // namespace tw
