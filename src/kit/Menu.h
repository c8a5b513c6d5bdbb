#pragma once
// The one menu routine. Every menu is a table: its texts, and what each
// choice does. The routine draws the menu through ShowMenu, reads the
// choice, runs what the table says, and answers a choice the table does not
// hold with "DATA ERROR" on the same screen.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Session.h"
#include "kit/Flow.h"

namespace tw {

// What a choice leads to: where to go next, or (nullopt) the same menu drawn
// again.
using ChoiceResult = std::optional<Destination>;
inline constexpr std::nullopt_t kShowMenuAgain = std::nullopt;

struct MenuChoice {
  std::string key;  // the one character typed, or kEscMark for Esc
  std::function<ChoiceResult(Session&)> run;
};

struct MenuTable {
  std::string frame_label;
  std::string_view title;
  std::string_view prompt;
  std::vector<std::string_view> items;  // items 1..n (at most 8)
  std::vector<MenuChoice> choices;
  // Runs after the menu is shown and again before every choice is looked up
  // (the main menu reloads the names here). False when it took the menu off
  // the screen (an error message): a choice the table does not hold then
  // shows the menu afresh instead of "DATA ERROR".
  std::function<bool(Session&)> before_choice = nullptr;
};

// A choice that only leads somewhere.
inline std::function<ChoiceResult(Session&)> GoTo(Destination to) {
  return [to](Session&) -> ChoiceResult { return to; };
}

// Draws the menu in the frame (on the hidden page when page flipping is on)
// and reads the choice into FieldValues 1. Items 3-8 are emptied after
// drawing; the title, prompt, items 1-2 and the notice keep their texts.
void ShowMenu(Session& s);

// Runs the menu until a choice leads somewhere.
Destination RunMenu(Session& s, const MenuTable& table);

}  // namespace tw
