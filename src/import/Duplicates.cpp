#include "import/Duplicates.h"

#include <cmath>
#include <cstdint>

#include "records/EntryTypes.h"
#include "text/DateKey.h"

namespace tw {
namespace {

std::int64_t Cents(double amount) {
  return std::llround(amount * 100);
}

bool SameTransaction(const EntryRecord& a, const EntryRecord& b) {
  return FlowOf(a.type) == FlowOf(b.type) && FlowOf(a.type) != MoneyFlow::kNone &&
         DateKey(a.month, a.day, a.year) == DateKey(b.month, b.day, b.year) &&
         Cents(a.amount) == Cents(b.amount);
}

}  // namespace

std::vector<bool> AlreadyInFile(const std::vector<EntryRecord>& existing,
                                const std::vector<EntryRecord>& incoming) {
  std::vector<bool> used(existing.size(), false);
  std::vector<bool> found(incoming.size(), false);
  // Pass 1 takes the checks by their numbers; pass 2 the entries of the same
  // type; pass 3 the other type of the same direction (a withdrawal for a
  // check typed in, a deposit for interest).
  auto pass = [&](auto&& fits) {
    for (std::size_t i = 0; i < incoming.size(); ++i) {
      if (found[i]) continue;
      for (std::size_t e = 0; e < existing.size(); ++e) {
        if (used[e] || !SameTransaction(incoming[i], existing[e]) ||
            !fits(incoming[i], existing[e]))
          continue;
        used[e] = found[i] = true;
        break;
      }
    }
  };
  pass([](const EntryRecord& in, const EntryRecord& old) {
    return in.type == 'C' && old.type == 'C' && in.check_number == old.check_number;
  });
  pass([](const EntryRecord& in, const EntryRecord& old) {
    return in.type != 'C' && in.type == old.type;
  });
  pass([](const EntryRecord& in, const EntryRecord&) { return in.type != 'C'; });
  return found;
}

}  // namespace tw
