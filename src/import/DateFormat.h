#pragma once
// Statement dates: read by a strftime-style format, and fitted to the
// two-digit year of the entries.

#include <optional>
#include <string>
#include <string_view>

#include "import/Statement.h"

namespace tw {

// The format's conversions: %Y (four digits), %y (two: 69-99 is 1969-1999,
// 00-68 is 2000-2068), %m and %d (one or two digits; %-m, %-d and %e the
// same), %b, %B or %h (an English month name or its first three letters),
// %F (%Y-%m-%d) and %D (%m/%d/%y); read and not used: the time (%H, %I, %k,
// %l, %M, %S, %p, %T, %R), the zone (%z as +0100, -08:00 or Z; %Z as a name
// or such an offset) and the weekday (%a, %A); and %%. A date keeps the day
// it is written with, whatever its time and zone. A blank matches any run
// of blanks; every other character matches itself. The empty format reads
// ISO dates: year, month and day joined by "-", "/" or "." or written
// together as YYYYMMDD. The date must exist in the calendar.
std::optional<StatementDate> ParseDate(std::string_view text, std::string_view format);

// Whether `format` names a year, a month and a day and nothing unknown; else
// why not.
bool CheckDateFormat(std::string_view format, std::string* why);

// The year as an entry's two-digit year holds it under the %y rule: 69-99 for
// 1969-1999 and 1-68 for 2001-2068; nullopt for any other year (2000 would be
// 0, which the field does not take).
std::optional<int> TwoDigitYear(int year);

}  // namespace tw
