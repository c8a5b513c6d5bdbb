#pragma once
// Helpers of the sort and pack tests: entry files as lists of records, read
// back raw, and the utilities run up to a choice.

#include <string>
#include <vector>

#include "utilities/UtilitiesFixture.h"

namespace tw::test {

// The records of an entry file as 46-byte texts, the header first.
inline std::vector<std::string> RecordsOf(const Scenario& sc, const std::string& file) {
  std::vector<std::uint8_t> bytes = sc.Bytes(file);
  std::vector<std::string> records;
  for (std::size_t at = 0; at < bytes.size(); at += 46)
    records.emplace_back(bytes.begin() + at, bytes.begin() + std::min(at + 46, bytes.size()));
  return records;
}

inline std::string RecordText(const EntryRecord& entry) {
  EntryBytes bytes = EncodeEntry(entry);
  return std::string(bytes.begin(), bytes.end());
}

// The remarks of entries 1 to NextRecord - 1, trimmed: the tests name their
// entries by remark.
inline std::vector<std::string> RemarksOf(const Scenario& sc, const std::string& file) {
  std::vector<std::string> remarks;
  for (int n = 1; n < sc.Header(file).next_record - 1; ++n) {
    std::string text = sc.Entry(file, n).remarks;
    text.erase(text.find_last_not_of(' ') + 1);
    remarks.push_back(text);
  }
  return remarks;
}

// A data set with `entries` in `file` (an entry file), started into the
// utilities menu; `choice` ("1", "2" or "3") then chosen.
inline void SortThrough(Scenario& sc, const std::string& file,
                        const std::vector<EntryRecord>& entries, const std::string& choice) {
  StartDataFiles(sc.dir.path());
  AddEntries(sc.File(file), entries);
  OpenUtilities(sc);
  sc.Type(choice + "{Enter}");
}

inline bool ShowsUtilitiesMenu(const Scenario& sc) {
  return sc.Text(6, 29, 28) == "PROGRAM UTILITIES SUBROUTINE";
}

}  // namespace tw::test
