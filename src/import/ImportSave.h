#pragma once
// The one place the import's writes become one save.

#include <functional>

#include "records/DataFiles.h"

namespace tw {

// Runs `writes` (appends and header writes of the active check file) as one
// save: when one of them fails, the header goes back to what it was, so the
// entries written past it are not counted, and the error is raised again.
void SaveImport(DataFiles& files, const std::function<void()>& writes);

}  // namespace tw
