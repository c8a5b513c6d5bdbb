#pragma once
// CSV statements: records split as RFC 4180 has them (quoted fields may hold
// the separator, doubled quotes and line ends), read by a CsvFormat.

#include <string>
#include <string_view>

#include "import/CsvFormat.h"
#include "import/Statement.h"

namespace tw {

// The statement in `bytes`, the file named `file`. Blank lines are passed
// over; a line that cannot become an entry is a bad line naming its line
// and field. The ending balance is the balance column's value on the latest
// date, when there is such a column.
Statement ReadCsv(std::string_view bytes, const CsvFormat& format, const std::string& file);

}  // namespace tw
