#pragma once
// A text file of the data set rewritten whole (account.tw), kept in the
// history of saves with its text before and after. The rewrite itself is
// the disk's (Disk::WriteText: the old file whole or the new one); its
// record follows in a save of its own, so a kill between the two leaves
// the rewrite without its record.

#include <optional>
#include <string>
#include <vector>

#include "store/DataFiles.h"

namespace tw {

// The file's text on the data drive; nothing when it is not there or
// cannot be read (the rewrite then tells why).
std::optional<std::string> TextOnDrive(DataFiles& files, const std::string& name);

// Writes `lines` as the file `name` of the data drive and keeps the change
// from `before` (the text before the first try, so that a retry after a
// failure still records it) under `program`.
void RewriteText(DataFiles& files, const std::string& program, const std::string& name,
                 const std::vector<std::string>& lines, const std::optional<std::string>& before);

}  // namespace tw
