#pragma once
// Keys of the find form of the change and delete programs.

#include <array>
#include <string>

#include "console/KeyNotation.h"

namespace tw::test {

// The form typed slot by slot: the type, then the criteria in their Tab
// order. A slot left "" stays blank; a slot typed full moves on by itself,
// any other is left by Tab. Values are in key notation ("{#223}" is one key).
struct FindKeys {
  std::string type = "C";
  // Every member has an initialiser, so that a designated list may leave it
  // out without a warning.
  std::string record = "";  // entry number, "B" to search backwards
  std::string check = "";
  std::string month = "", day = "", year = "";
  std::string amount = "";

  // The keys, then Enter.
  std::string Keys() const {
    const std::array<std::pair<const std::string*, std::size_t>, 6> slots = {
        {{&record, 4}, {&check, 4}, {&month, 2}, {&day, 2}, {&year, 2}, {&amount, 9}}};
    std::size_t last = 0;  // one past the last slot given
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (!slots[i].first->empty()) last = i + 1;
    std::string keys = type;
    for (std::size_t i = 0; i < last; ++i) {
      const auto& [text, width] = slots[i];
      keys += *text;
      if (i + 1 < last && ParseKeyNotation(*text).size() < width) keys += "{Tab}";
    }
    return keys + "{Enter}";
  }
};

}  // namespace tw::test
