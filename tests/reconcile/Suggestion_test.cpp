// The suggestion: the unmarked entries that make up the difference, named
// when one set does, counted when several do, and the bound of its search.

#include "reconcile/Suggestion.h"

#include <gtest/gtest.h>

#include "reconcile/Money.h"

namespace tw {
namespace {

// A reconcile whose listed entries move the balance by `cents`, the first
// `marked` of them marked, with the difference `difference`.
Reconcile Listed(const std::vector<std::int64_t>& cents, std::int64_t difference, int marked = 0) {
  Reconcile r;
  for (std::size_t i = 0; i < cents.size(); ++i) {
    ListedEntry e;
    e.record = static_cast<int>(i) + 2;
    e.cents = cents[i];
    e.marked = static_cast<int>(i) < marked;
    r.listed.push_back(e);
  }
  r.ending = difference + r.MarkedCents();
  return r;
}

TEST(Suggestion, FindsTheSetsOfUpToFourEntriesThatMakeUpTheDifference) {
  using Kind = Suggestion::Kind;
  const struct {
    const char* name;
    std::vector<std::int64_t> cents;
    std::int64_t difference;
    int marked;
    Kind kind;
    std::vector<int> entries;
    std::uint64_t sets;
  } cases[] = {
      {"agreed: nothing searched", {-500, 700}, 0, 0, Kind::kAgreed, {}, 0},
      {"one entry", {-500, 700, -1250}, -1250, 0, Kind::kOne, {2}, 1},
      {"a deposit and a check", {-500, 700, -1250, 30}, 200, 0, Kind::kOne, {0, 1}, 1},
      {"four entries", {100, 2000, 30000, 400000, 5}, 432100, 0, Kind::kOne, {0, 1, 2, 3}, 1},
      {"five would be needed", {1, 10, 100, 1000, 10000}, 11111, 0, Kind::kNone, {}, 0},
      {"two equal checks: two sets", {-4500, -4500, 900}, -4500, 0, Kind::kSeveral, {}, 2},
      {"pairs of a run of equal amounts", {250, 250, 250, 250}, 500, 0, Kind::kSeveral, {}, 6},
      {"sets of different sizes", {300, 100, 200}, 300, 0, Kind::kSeveral, {}, 2},
      {"a marked entry is not suggested", {-1250, 999, -1250}, -1250, 1, Kind::kOne, {2}, 1},
      {"entries of 0.00 make up nothing", {0, -700, 0}, -700, 0, Kind::kOne, {1}, 1},
      {"none", {100, 200}, 50, 0, Kind::kNone, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Suggestion s = Suggest(Listed(c.cents, c.difference, c.marked), [] { return false; });
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.entries, c.entries);
    EXPECT_EQ(s.sets, c.sets);
  }
}

TEST(Suggestion, ASearchCutShortByItsBoundSaysSo) {
  Suggestion s = Suggest(Listed({100, 200, 300}, 50), [] { return true; });
  EXPECT_EQ(s.kind, Suggestion::Kind::kCutShort);
  EXPECT_TRUE(s.entries.empty());
  // The bound of time itself: spent at once when it is none.
  EXPECT_TRUE(TimeBound(std::chrono::nanoseconds(0))());
  EXPECT_FALSE(TimeBound(std::chrono::hours(1))());
}

}  // namespace
}  // namespace tw
