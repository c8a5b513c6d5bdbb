/*
 * Pairs the entries made from a statement with entries of the check file, each file entry going to
 * at most one line. MatchesInFile finds pairs equal in direction, day and amount, and
 * AlreadyInFile reduces its answer to yes or no. PossibleDuplicates is given those matches and
 * looks among the entries they left for the same amount a few days off. Both sort the file's
 * entries once and find a line's candidates by binary search; their results are indexes into the
 * existing list, with -1 for none.
 */
#include "import/Duplicates.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "records/EntryTypes.h"
#include "text/DateKey.h"

namespace tw {
namespace {

std::int64_t Cents(double amount) {
  // The rounding is needed: 19.99 * 100 comes out just under 1999 in a double, and cutting it off
  // would give 1998.
  return std::llround(amount * 100);
}

// What two entries of one transaction share: the direction, the day and
// the amount.
struct Key {
  MoneyFlow direction;
  int day;
  std::int64_t cents;
  auto operator<=>(const Key&) const = default;
};

Key KeyOf(const FiledEntry& entry) {
  return {FlowOf(entry.type), entry.day, entry.cents};
}

}  // namespace

FiledEntry FiledEntryOf(const EntryRecord& entry) {
  return {entry.type, DateKey(entry.month, entry.day, entry.year), Cents(entry.amount),
          entry.check_number};
}

std::vector<bool> AlreadyInFile(const std::vector<EntryRecord>& existing,
                                const std::vector<EntryRecord>& incoming) {
  std::vector<FiledEntry> filed;
  filed.reserve(existing.size());
  for (const EntryRecord& entry : existing) filed.push_back(FiledEntryOf(entry));
  return AlreadyInFile(filed, incoming);
}

std::vector<bool> AlreadyInFile(const std::vector<FiledEntry>& existing,
                                const std::vector<EntryRecord>& incoming) {
  std::vector<int> matched = MatchesInFile(existing, incoming);
  std::vector<bool> found(matched.size());
  for (std::size_t i = 0; i < matched.size(); ++i) found[i] = matched[i] >= 0;
  return found;
}

std::vector<int> MatchesInFile(const std::vector<FiledEntry>& existing,
                               const std::vector<EntryRecord>& incoming) {
  // The entries of the file by their keys, in the file's order within a
  // key: a statement's line looks only at the entries of its own key.
  std::vector<std::uint32_t> by_key;
  by_key.reserve(existing.size());
  for (std::size_t e = 0; e < existing.size(); ++e)
    if (FlowOf(existing[e].type) != MoneyFlow::kNone)
      by_key.push_back(static_cast<std::uint32_t>(e));
  auto before = [&](std::uint32_t a, std::uint32_t b) {
    Key ka = KeyOf(existing[a]), kb = KeyOf(existing[b]);
    return ka < kb || (ka == kb && a < b);
  };
  // The binary search below relies on this order. The index breaks ties, so of equal entries the
  // one first in the file is taken first.
  std::sort(by_key.begin(), by_key.end(), before);
  std::vector<bool> used(existing.size(), false);
  std::vector<int> found(incoming.size(), -1);
  // Pass 1 takes the checks by their numbers; pass 2 the entries of the same
  // type; pass 3 the other type of the same direction (a withdrawal for a
  // check typed in, a deposit for interest).
  auto pass = [&](auto&& fits) {
    // A pass goes over all the lines before the next begins, so a looser rule cannot take an entry
    // a stricter one still wants. With two equal lines and one entry, the first line gets it and
    // the second stays at -1.
    for (std::size_t i = 0; i < incoming.size(); ++i) {
      if (found[i] >= 0 || FlowOf(incoming[i].type) == MoneyFlow::kNone) continue;
      const FiledEntry in = FiledEntryOf(incoming[i]);
      const Key key = KeyOf(in);
      auto at =
          std::lower_bound(by_key.begin(), by_key.end(), key,
                           [&](std::uint32_t e, const Key& k) { return KeyOf(existing[e]) < k; });
      for (; at != by_key.end() && KeyOf(existing[*at]) == key; ++at) {
        if (used[*at] || !fits(in, existing[*at])) continue;
        used[*at] = true;
        found[i] = static_cast<int>(*at);
        break;
      }
    }
  };
  pass([](const FiledEntry& in, const FiledEntry& old) {
    return in.type == 'C' && old.type == 'C' && in.check_number == old.check_number;
  });
  pass([](const FiledEntry& in, const FiledEntry& old) {
    return in.type != 'C' && in.type == old.type;
  });
  // A line of type C is kept out here too: when its number is not found it stays unmatched rather
  // than pairing with another entry of its amount.
  pass([](const FiledEntry& in, const FiledEntry&) { return in.type != 'C'; });
  return found;
}

int DaySerial(int date_key) {
  using namespace std::chrono;
  const int year = 1900 + date_key / 10000;
  // The key 1240305 splits into year 1900 + 124, month 3 and day 5. Keys cannot be subtracted to
  // count days: 1240229 and 1240301 differ by 72, their serials by 1.
  const auto date =
      year_month_day{std::chrono::year{year}, month{static_cast<unsigned>(date_key / 100 % 100)},
                     day{static_cast<unsigned>(date_key % 100)}};
  return static_cast<int>(sys_days{date}.time_since_epoch().count());
}

std::vector<int> PossibleDuplicates(const std::vector<FiledEntry>& existing,
                                    const std::vector<EntryRecord>& incoming,
                                    const std::vector<int>& matched, int days) {
  std::vector<bool> used(existing.size(), false);
  for (int e : matched)
    if (e >= 0) used[static_cast<std::size_t>(e)] = true;
  // The free entries by direction, amount and day: a line looks at its
  // amount's few days only.
  struct Free {
    // The order of these fields is the sort order: with the serial after direction and cents, a
    // line's candidates lie next to each other, by day.
    MoneyFlow direction;
    std::int64_t cents;
    int serial;
    std::uint32_t index;
    auto operator<=>(const Free&) const = default;
  };
  std::vector<Free> free;
  for (std::size_t e = 0; e < existing.size(); ++e)
    if (!used[e] && FlowOf(existing[e].type) != MoneyFlow::kNone)
      free.push_back({FlowOf(existing[e].type), existing[e].cents, DaySerial(existing[e].day),
                      static_cast<std::uint32_t>(e)});
  std::sort(free.begin(), free.end());
  std::vector<int> possible(incoming.size(), -1);
  for (std::size_t i = 0; i < incoming.size(); ++i) {
    if (matched[i] >= 0 || FlowOf(incoming[i].type) == MoneyFlow::kNone) continue;
    const FiledEntry in = FiledEntryOf(incoming[i]);
    const int serial = DaySerial(in.day);
    const MoneyFlow direction = FlowOf(in.type);
    auto at =
        std::lower_bound(free.begin(), free.end(), Free{direction, in.cents, serial - days, 0});
    auto best = free.end();
    for (; at != free.end() && at->direction == direction && at->cents == in.cents &&
           at->serial <= serial + days;
         ++at) {
      if (used[at->index]) continue;
      // Only a strictly nearer entry replaces the best, and days come in rising order, so the
      // earlier stays on a tie: for serial 19787, an entry at 19785 holds against one at 19789.
      if (best == free.end() || std::abs(at->serial - serial) < std::abs(best->serial - serial))
        best = at;
    }
    if (best == free.end()) continue;
    used[best->index] = true;
    possible[i] = static_cast<int>(best->index);
  }
  return possible;
}

}  // namespace tw
