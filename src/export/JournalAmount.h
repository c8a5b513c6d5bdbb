#pragma once
// Amounts as the journal writes them.

#include <string>

namespace tw {

// The commodity of every amount, which the journal declares.
inline constexpr const char* kJournalCommodity = "$";

// The amount in dollars with the decimals it is stored with: at least two,
// and as many more as the stored value holds, so the tools' exact decimal
// sums round to the same cents as the program's own. "$12.34", "$-0.50".
std::string JournalAmount(double value);

}  // namespace tw
