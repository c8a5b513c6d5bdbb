#pragma once
// Amounts as bank statements write them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tw {

// The amount in UTF-8 `text`, in cents, rounded to the cent with halves away
// from zero. Understood: a sign before or after the number, or parentheses
// around it, for a negative; currency signs ($ € £ ¥) and blanks anywhere,
// and a currency code of three capitals before or after the number ("EUR
// 12.50"); digits with thousands separators in groups of three ("," or "'"
// when the decimal mark is ".", "." or "'" when it is ","); the decimal mark
// and its digits. With kGuessedMark the mark is guessed from the number as
// hledger guesses it: of a point and a comma the later, else the one that
// appears once ("1,234" is 1.234), else the other. Nullopt when the text is
// no such number. Amounts of 10^13 or more come back as kAmountTooLarge
// with their sign.
inline constexpr char kGuessedMark = 0;
std::optional<std::int64_t> ParseAmount(std::string_view text, char decimal_mark);

inline constexpr std::int64_t kAmountTooLarge = 1'000'000'000'000'000;

}  // namespace tw
