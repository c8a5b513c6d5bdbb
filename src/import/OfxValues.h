#pragma once
// The values of OFX elements: dates with their times and zones, and amounts.

#include <cstdint>
#include <optional>
#include <string_view>

#include "import/Statement.h"

namespace tw {

// The day in UTC of an OFX date-time: YYYYMMDD, then optionally HHMM, SS,
// ".XXX" and a zone "[-5:EST]" (hours from UTC, whole or decimal, and a
// name). A time without a zone is UTC already, as OFX has it; a date without
// a time keeps its day whatever the zone. Nullopt when the text is none.
std::optional<StatementDate> OfxDay(std::string_view text);

// The amount in cents: OFX writes a point, some banks a comma.
std::optional<std::int64_t> OfxCents(std::string_view text);

}  // namespace tw
