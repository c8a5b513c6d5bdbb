#pragma once
// The backup a destructive utility takes before it erases or replaces files
// on the data drive (new data files, sort, pack).

#include <string>
#include <vector>

#include "Session.h"
#include "kit/ErrorHandler.h"
#include "store/Backups.h"

namespace tw {

// Copies the files of the data drive that match `patterns` into a new
// backup, through the error handler at `place`. False when no backup was
// made: the handler has shown its message for the error (and gone to the
// main menu unless the error was a silent one), and the utility must change
// nothing. `taken`, when given, gets the backup's folder name ("" when
// nothing matched).
bool BackUpBeforeReplace(Session& s, Place place, const std::vector<std::string>& patterns,
                         BackupReason reason, std::string* taken = nullptr);

}  // namespace tw
