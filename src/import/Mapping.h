#pragma once
// A statement line as the entry it becomes, with the values the entry
// program gives an entry typed in.

#include <cstdint>

#include "import/Statement.h"
#include "records/Records.h"

namespace tw {

// The largest number a check entry holds; a larger one goes in front of the
// payee of a withdrawal.
inline constexpr int kLargestCheckNumber = 9999;

// The check number (1-9999) of a line of money out that becomes a check;
// 0 for any other line.
int CheckNumberOf(const StatementLine& line);

// Money out with a check number: a check; without one (or with a larger
// one, shown as "#12345 " before the payee): a withdrawal; money in: a
// deposit, or interest when the line says so. The payee cut to the 25 characters of the "To:" text;
// the amount positive; tax flag "N" out, blank in; not verified; group: the line's rule, else
// `default_group`, for money out, 0 for deposits; the number of a withdrawal or deposit is the
// header's `last_check_number`, as the entry form stores it.
EntryRecord ToEntry(const StatementLine& line, std::int16_t last_check_number, int default_group);

}  // namespace tw
