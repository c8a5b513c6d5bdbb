#pragma once
// The texts of the journal and of the bills file beside it.

#include <string>
#include <vector>

#include "export/JournalEntries.h"

namespace tw {

struct JournalNames {
  std::string data_dir;  // shown in the heading
  std::string journal;   // the file names, for the command line the heading shows
  std::string bills;
};

// The journal: a heading that lists every entry left out and the notes
// about the files, the declarations of what the journal and the bill rules
// use, then the transactions.
std::string JournalFileText(const JournalEntries& entries, const std::vector<std::string>& notes,
                            const JournalNames& names);

// The bills file: a heading with the bills and income left out, the
// declarations of what the rules use, then the rules.
std::string BillsFileText(const JournalEntries& entries, const JournalNames& names);

}  // namespace tw
