#pragma once
// A whole number given to a command's option: digits only, within bounds.

#include <cctype>
#include <optional>
#include <string>

namespace tw {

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
