#pragma once
// The suggestion when the difference is not 0: the unmarked listed entries
// whose amounts make it up exactly, in sets of up to four entries. Named
// when exactly one set does; counted when several do. The search keeps to
// a bound of time and says when the bound cut it short.

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "reconcile/Reconcile.h"

namespace tw {

inline constexpr int kLargestSuggestedSet = 4;
inline constexpr std::chrono::milliseconds kSuggestionBound{50};

struct Suggestion {
  enum class Kind { kAgreed, kOne, kSeveral, kNone, kCutShort };
  Kind kind = Kind::kAgreed;  // kAgreed: the difference is 0, nothing searched
  std::vector<int> entries;   // kOne: the set, indices into Reconcile::listed
  std::uint64_t sets = 0;     // kSeveral: how many
};

// True once the search must stop.
using OutOfTime = std::function<bool()>;
// Out of time `bound` after it is made.
OutOfTime TimeBound(std::chrono::steady_clock::duration bound = kSuggestionBound);

Suggestion Suggest(const Reconcile& r, const OutOfTime& out_of_time = TimeBound());

}  // namespace tw
