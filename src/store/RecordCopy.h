#pragma once
// The copy of entries from the file in slot 2 into a work file, byte for
// byte: nothing of a record is decoded or composed again, so bytes no field
// reads survive the copy as they were.

#include <vector>

#include "store/DataFiles.h"
#include "store/WorkFile.h"

namespace tw {

// Record `from[i]` of slot 2's file becomes record `first + i` of `work`.
void CopyEntries(DataFiles& files, const std::vector<int>& from, WorkFile& work, int first);

}  // namespace tw
