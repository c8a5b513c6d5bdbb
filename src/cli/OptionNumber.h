#pragma once
// A whole number an option takes: decimal digits only, nothing else.

#include <cctype>
#include <optional>
#include <string>

namespace tw {

// The number `text` writes in min..max; nullopt for anything else.
inline std::optional<int> OptionNumber(const std::string& text, int min, int max) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace tw
