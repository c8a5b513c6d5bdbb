#pragma once
// Rules files: hledger's CSV rules, read as hledger reads them for what
// says where a line's date, payee, amount, code and balance come from, plus
// the purchase group of its other account.
//
//   skip 1
//   separator ;
//   fields date, description, amount-out, amount-in, balance
//   date-format %d.%m.%Y
//   decimal-mark ,
//   include categories.rules
//
//   if %description GROCER|MARKET
//   & %amount-out [1-9]
//     account2 Expenses:Groceries
//
// Read: `include FILE` (from the including file's directory); `fields`
// (names separated by commas; hledger's field names set those fields);
// field assignments at the top
// level and in if blocks, their values naming fields ("%2", "%payee") among
// literal text; `skip [N]`, `separator` (a character, TAB or SPACE),
// `date-format`, `decimal-mark`, `newest-first`, `intra-day-reversed`,
// `encoding`; if blocks (patterns on the `if` line and the unindented
// lines after it, any of which may match; a line starting "&" must match
// as well as the one before; "%FIELD PATTERN" matches one field) with their
// indented assignments, `skip [N]` and `end`; conditional tables (`if,`
// and a name per column, a row per pattern, to a blank line). Patterns are
// case-insensitive regular expressions (RE2); one without a field is
// searched in the record's fields joined by commas. `account2` names the
// purchase group (its last part, as the export names groups) and
// `Income:Interest` makes money in interest; `group N` (0-99) gives a group
// by its number. What hledger knows and means nothing here (other accounts,
// amounts and balances, comments, currencies, status, date2, timezone,
// balance-type) is read and not used. Comments start with "#", ";" or "*".

#include <string>
#include <string_view>

#include "import/CsvFormat.h"
#include "import/RulesFiles.h"

namespace tw {

// Reads `text` (the rules file `file`) into `format`, and the files it
// includes through `files`. Raises ImportError listing every line it
// cannot use, each "FILE:LINE: why", one a line.
void ReadCsvRules(std::string_view text, const std::string& file, CsvFormat& format,
                  RulesFiles& files);

// The same with the included files read from the disk.
void ReadCsvRules(std::string_view text, const std::string& file, CsvFormat& format);

}  // namespace tw
