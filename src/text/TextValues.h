#pragma once
// Reading numbers and letters out of field texts.

#include <string>
#include <string_view>

namespace tw {

// The number a field text holds: blanks and tabs anywhere are ignored; an
// optional sign, digits with an optional decimal point and an optional
// exponent (E or D) are read up to the first other character; no digits: 0.
double NumericValue(std::string_view text);

// Rounds to the nearest integer, halves away from zero; outside
// -32768..32767 raises the overflow error (6).
int RoundToInteger(double value);

// The one-character text of the first character with bit 5 cleared:
// lower-case letters become capitals. An empty text gives an empty text.
std::string CapitalOf(std::string_view text);

}  // namespace tw
