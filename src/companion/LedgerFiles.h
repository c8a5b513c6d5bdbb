#pragma once
// The data files as the companion reads them: opened for reading only, so
// that it never creates or changes one. What cannot be read as the header
// promises is noted for the graph screen rather than refused.

#include <string>
#include <vector>

#include "Session.h"
#include "records/Records.h"

namespace tw {

// How a file fell short of what its header promised.
struct FileShortfall {
  bool missing = false;          // there is no such file
  bool header_past_end = false;  // its header counts records the file does not hold
};

struct EntryFile {
  std::string name;  // as the screens name it, "check1.dat"
  FileShortfall shortfall;
  std::vector<EntryRecord> entries;  // records 2 .. NextRecord - 1, those the file holds
};

struct NamesFile {
  std::string name;
  FileShortfall shortfall;
  std::vector<std::string> names;  // number 1 first; 20 characters each
};

// `name` on the data drive. A missing file is an empty one; other failures
// go to the error handler.
EntryFile ReadEntryFile(Session& s, const std::string& name);
NamesFile ReadNamesFile(Session& s, const std::string& name);

// OwnerName from record 2 of group1.dat and the ten AccountNames from
// account.tw, as far as they are there; nothing is created.
void ReadCompanionNames(Session& s);

}  // namespace tw
