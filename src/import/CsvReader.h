#pragma once
// CSV statements: their records read by a CsvFormat, its rules applied to
// each as hledger applies them.

#include <string>
#include <string_view>

#include "import/CsvFormat.h"
#include "import/Statement.h"

namespace tw {

// The statement in `bytes`, the file named `file` (whose name ending in
// .tsv or .ssv implies its separator when the format gives none). Empty
// lines are no records; the format's skip passes over the first records,
// and without one a first record that names the columns is skipped, with a
// note. Records of blank fields are passed over; a line that cannot become
// an entry is a bad line naming its line and field. The lines come in the
// order the transactions happened: a file newest first (as its dates show,
// or as the format says) read backwards, then by date. The ending balance
// is the balance after the last of them, when the rules give balances.
Statement ReadCsv(std::string_view bytes, const CsvFormat& format, const std::string& file);

}  // namespace tw
