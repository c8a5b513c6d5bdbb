#pragma once
// Rules files: the part of hledger's CSV rules format that describes a bank's
// CSV layout, plus the purchase group of matching payees.
//
//   skip 1
//   separator ;
//   fields date, description, amount-out, amount-in
//   date-format %d.%m.%Y
//   decimal-mark ,
//   encoding latin1
//
//   if GROCER|MARKET
//     group 3
//
// `skip N` (1 without N), `separator` (a character, TAB or SPACE), `fields`
// (CsvColumns' names; other names are columns not used), `date-format`,
// `decimal-mark`, `encoding`. An `if` block's patterns (on the `if` line and
// the unindented lines after it; a line starting "&" must match as well as
// the one before) are case-insensitive regular expressions searched in the
// payee's first 256 bytes (a leading "%description" or "%payee" names it;
// a pattern is at most 256 characters); its indented
// `group N` (0-99) gives the group. Comments start with "#", ";" or "*".
// hledger's assignments of accounts, comments, currency and the like are
// read and not used; anything else is an error naming the line.

#include <string>
#include <string_view>

#include "import/CsvFormat.h"

namespace tw {

// Reads `text` (the rules file `file`) into `format`. Raises ImportError
// "FILE:LINE: why".
void ReadCsvRules(std::string_view text, const std::string& file, CsvFormat& format);

}  // namespace tw
