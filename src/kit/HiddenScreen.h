#pragma once
// A flashing screen with a hidden word, opened from the find form of the
// change programs. It changes no data and returns after a key.

#include <string_view>

#include "Session.h"

namespace tw {

inline constexpr std::string_view kHiddenWord = "WIX";

void HiddenScreen(Session& s);

}  // namespace tw
