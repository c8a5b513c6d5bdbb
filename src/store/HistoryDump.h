#pragma once
// `tallywix dump HISTORY.DAT`: the history of saves as CSV, a row for each
// record, text or length a save changed, oldest save first.

#include <filesystem>
#include <memory>
#include <ostream>

#include "store/SystemCalls.h"

namespace tw {

// True for the name of a history: HISTORY.DAT, or one set aside
// (HISTORY.DAT.set-aside...), in any case.
bool IsHistoryName(const std::string& name);

// Prints the history at `path` (read only); what does not add up goes to
// `err`, and the saves that can be read are printed.
void DumpHistoryFile(const std::shared_ptr<SystemCalls>& calls, const std::filesystem::path& path,
                     std::ostream& out, std::ostream& err);

}  // namespace tw
