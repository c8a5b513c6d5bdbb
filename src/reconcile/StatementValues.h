#pragma once
// The statement's date and ending balance as the user types them, on the
// command line and on the screen alike.

#include <cstdint>
#include <optional>
#include <string_view>

#include "records/StatementRecords.h"

namespace tw {

// "MM/DD/YY" (month and day of one or two digits) or "YYYY-MM-DD"; a date
// the calendar holds, in the years the entries' two-digit years stand for
// (1969-1999 and 2001-2068). nullopt for anything else.
std::optional<StoredDay> ReadStatementDate(std::string_view text);

// The amount in cents when it is within the ±1,000,000 a statement's
// balance may have; nullopt beyond.
std::optional<std::int64_t> StatementCents(double amount);

// An amount by the one reading of money amounts (AmountValue), within the
// bound of StatementCents; nullopt for anything else (a blank text too).
std::optional<std::int64_t> ReadStatementBalance(std::string_view text);

}  // namespace tw
