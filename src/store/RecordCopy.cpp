#include "store/RecordCopy.h"

#include <algorithm>
#include <new>

#include "text/ErrorCode.h"

namespace tw {

// The old file is read in its own order and each record written to its new
// place: reads that follow each other are cheap, and writes to scattered
// places do not hold the copy up the way scattered reads would.
void CopyEntries(DataFiles& files, const std::vector<int>& from, WorkFile& work, int first) {
  if (from.empty()) return;
  std::vector<int> to;
  try {
    to.assign(*std::max_element(from.begin(), from.end()) + 1, 0);
  } catch (const std::bad_alloc&) {
    RaiseError(err::kOutOfMemory, "no memory for the copy");
  }
  for (std::size_t i = 0; i < from.size(); ++i) to[from[i]] = first + static_cast<int>(i);
  for (int record = 0; record < static_cast<int>(to.size()); ++record)
    if (to[record]) work.Write(to[record], files.ReadEntryBytes(record).data());
}

}  // namespace tw
