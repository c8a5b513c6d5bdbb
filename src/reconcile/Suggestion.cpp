#include "reconcile/Suggestion.h"

#include <algorithm>
#include <array>

namespace tw {
namespace {

// Sets of 1 to 4 distinct entries among amounts sorted ascending, counted
// by sweeps from both ends of the sorted amounts, so that the search needs
// no memory beyond them.
class SetSearch {
  // Positions in the sorted amounts.
  struct Set {
    std::array<int, kLargestSuggestedSet> at{};
    int size = 0;
    Set With(int a, int b) const {
      Set set = *this;
      set.at[set.size++] = a;
      set.at[set.size++] = b;
      return set;
    }
  };

 public:
  SetSearch(std::vector<std::int64_t> sorted, std::int64_t target, const OutOfTime& out_of_time)
      : v_(std::move(sorted)), target_(target), out_of_time_(out_of_time) {}

  // False when the bound cut the search short.
  bool Run() {
    const int n = static_cast<int>(v_.size());
    for (int i = 0; i < n; ++i)
      if (v_[i] == target_) Found(Set{{i}, 1}, 1);
    CountPairs(0, target_, Set{});
    for (int i = 0; i < n; ++i) {
      if (out_of_time_()) return false;
      CountPairs(i + 1, target_ - v_[i], Set{{i}, 1});
    }
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        if ((j & 63) == 0 && out_of_time_()) return false;
        CountPairs(j + 1, target_ - v_[i] - v_[j], Set{{i, j}, 2});
      }
      if (out_of_time_()) return false;
    }
    return true;
  }

  std::uint64_t sets() const { return sets_; }
  std::vector<int> first() const { return {first_.at.begin(), first_.at.begin() + first_.size}; }

 private:
  void Found(const Set& set, std::uint64_t count) {
    if (sets_ == 0) first_ = set;
    sets_ += count;
  }

  // The pairs k < l from `from` on whose amounts add up to `sum`, each with
  // the entries of `with` (all before `from`).
  void CountPairs(int from, std::int64_t sum, const Set& with) {
    int lo = from, hi = static_cast<int>(v_.size()) - 1;
    while (lo < hi) {
      const std::int64_t pair = v_[lo] + v_[hi];
      if (pair < sum) {
        ++lo;
      } else if (pair > sum) {
        --hi;
      } else if (v_[lo] == v_[hi]) {
        // Every pair of the run of equal amounts between them.
        const std::uint64_t run = static_cast<std::uint64_t>(hi - lo + 1);
        Found(with.With(lo, lo + 1), run * (run - 1) / 2);
        return;
      } else {
        int low_run = 1, high_run = 1;
        while (lo + low_run < hi && v_[lo + low_run] == v_[lo]) ++low_run;
        while (hi - high_run > lo && v_[hi - high_run] == v_[hi]) ++high_run;
        Found(with.With(lo, hi), static_cast<std::uint64_t>(low_run) * high_run);
        lo += low_run;
        hi -= high_run;
      }
    }
  }

  std::vector<std::int64_t> v_;
  std::int64_t target_;
  const OutOfTime& out_of_time_;
  std::uint64_t sets_ = 0;
  Set first_;
};

}  // namespace

OutOfTime TimeBound(std::chrono::steady_clock::duration bound) {
  const auto end = std::chrono::steady_clock::now() + bound;
  return [end] { return std::chrono::steady_clock::now() >= end; };
}

Suggestion Suggest(const Reconcile& r, const OutOfTime& out_of_time) {
  Suggestion suggestion;
  const std::int64_t difference = r.Difference();
  if (difference == 0) return suggestion;
  // The candidates: unmarked, and moving the balance at all.
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(r.listed.size()); ++i)
    if (!r.listed[i].marked && r.listed[i].cents != 0) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return r.listed[a].cents < r.listed[b].cents; });
  std::vector<std::int64_t> sorted;
  for (int i : order) sorted.push_back(r.listed[i].cents);
  SetSearch search(std::move(sorted), difference, out_of_time);
  if (!search.Run()) {
    suggestion.kind = Suggestion::Kind::kCutShort;
  } else if (search.sets() == 0) {
    suggestion.kind = Suggestion::Kind::kNone;
  } else if (search.sets() > 1) {
    suggestion.kind = Suggestion::Kind::kSeveral;
    suggestion.sets = search.sets();
  } else {
    suggestion.kind = Suggestion::Kind::kOne;
    suggestion.sets = 1;
    for (int at : search.first()) suggestion.entries.push_back(order[at]);
    std::sort(suggestion.entries.begin(), suggestion.entries.end());
  }
  return suggestion;
}

}  // namespace tw
