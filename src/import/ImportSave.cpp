#include "import/ImportSave.h"

namespace tw {

void SaveImport(DataFiles& files, const std::function<void()>& writes) {
  AccountHeader header = files.header;
  EntryRecord entry = files.current_entry;
  try {
    writes();
  } catch (...) {
    files.header = header;
    files.current_entry = entry;
    try {
      files.WriteHeader();
    } catch (...) {
      // The first failure is the one to tell; the header write was the way back.
    }
    throw;
  }
}

}  // namespace tw
