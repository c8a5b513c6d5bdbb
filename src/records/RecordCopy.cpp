#include "records/RecordCopy.h"

namespace tw {

void CopyEntries(DataFiles& files, const std::vector<int>& from, WorkFile& work, int first) {
  int to = first;
  for (int record : from) work.Write(to++, files.ReadEntryBytes(record).data());
}

}  // namespace tw
