#include "forms/NameList.h"
#include "store/DataFiles.h"

namespace tw {

// The panel over the names file open in slot 1.

void ShowNameList(Console& console, DataFiles& files, NameListState& list, NameKind kind) {
  SetNameListKind(list, kind);
  ContinueNameList(console, files, list);
}

void ContinueNameList(Console& console, DataFiles& files, NameListState& list) {
  ContinueNameList(console, list, files.next_name_record,
                   [&files](int record) { return files.ReadName(record); });
}

}  // namespace tw
