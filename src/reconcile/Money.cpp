/*
 * Turns whole cents into grouped text by integer arithmetic alone, so no rounding enters.
 */
#include "reconcile/Money.h"

namespace tw {

std::string MoneyText(std::int64_t cents) {
  const bool negative = cents < 0;
  // Negating after the cast to unsigned keeps even the smallest int64 defined.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  std::string whole = std::to_string(magnitude / 100);
  // 1234567 gets commas at 4, then 1: "1,234,567".
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
  const std::uint64_t part = magnitude % 100;
  return (negative ? "-" : "") + whole + "." + (part < 10 ? "0" : "") + std::to_string(part);
}

}  // namespace tw
