#pragma once
// Reading numbers and letters out of field texts.

#include <optional>
#include <string>
#include <string_view>

namespace tw {

// The number a field text holds: blanks and tabs anywhere are ignored; an
// optional sign, digits with an optional decimal point and an optional
// exponent (E or D) are read up to the first other character; no digits: 0.
double NumericValue(std::string_view text);

// The amount a money slot holds, read as NumericValue reads a number, with
// commas between digit groups before the point taken as thousands
// separators where the first group has one to three digits and every later
// one three ("1,234.56", "12,345"). A text with anything else the number
// would not take ("12,50", "1,2345", "12.5.5", "100 USD", a sign alone) is
// no amount: nothing. A blank text is 0.
std::optional<double> AmountValue(std::string_view text);

// Rounds to the nearest integer, halves away from zero; outside
// -32768..32767 raises the overflow error (6).
int RoundToInteger(double value);

// The one-character text of the first character with bit 5 cleared:
// lower-case letters become capitals. An empty text gives an empty text.
std::string CapitalOf(std::string_view text);

}  // namespace tw
