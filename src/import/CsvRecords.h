#pragma once
// CSV text split into records as RFC 4180 has them: quoted fields may hold
// the separator, doubled quotes and line ends.

#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct CsvRecord {
  int line = 0;  // where it starts
  std::vector<std::string> fields;
  bool unclosed_quote = false;
  bool empty_line = false;  // a line with nothing on it: no record, as hledger counts
};

// The records of `text`. A record ends at a line end outside quotes (LF,
// CR LF or CR).
std::vector<CsvRecord> SplitCsvRecords(std::string_view text, char delimiter);

}  // namespace tw
