#pragma once
// The owner's name (record 2 of group1.dat) and the ten account names
// (account.tw on the data drive).

#include <string>

#include "Session.h"
#include "kit/ErrorHandler.h"

namespace tw {

// Reloads OwnerName, AccountNames and AccountName; closes all files and
// leaves account 1's files open. A failure goes to the error handler; when
// the fallback makes it give up, the names loaded before are kept whole and
// the result is false. The directory of the drive in force is held first
// (Disk::HoldDrive; another program holding it raises DirectoryInUse).
bool LoadNames(Session& s, Fallback fallback = Fallback::kMainMenu);
// Rewrites account.tw with the ten names.
void SaveAccountNames(Session& s);

// One line of account.tw as a name: a quoted item whole (doubled quotes
// inside stand for one), else up to the first comma, leading blanks skipped.
std::string AccountNameFromLine(const std::string& line);
// A name as a line that reads back whole: quoted when it holds a comma or
// begins with a blank or a double quote.
std::string AccountNameToLine(const std::string& name);

}  // namespace tw
