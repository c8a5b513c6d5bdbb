// The search of the find screens: the order of the scan and the criteria
// an entry must meet.

#include "kit/FindSearch.h"

#include <gtest/gtest.h>

#include "support/Scenario.h"

namespace tw::test {
namespace {

TEST(ScanRange, RunsOverTheEntriesInEitherDirection) {
  struct Case {
    bool backwards;
    int next_record;
    std::vector<int> records;
  } cases[] = {
      {false, 5, {2, 3, 4}}, {true, 5, {4, 3, 2}}, {false, 2, {}},
      {true, 2, {}},         {false, 0, {}},       {true, 0, {}},  // a file never initialised
  };
  for (const Case& c : cases) {
    ScanOrder order = ScanRange(c.backwards, c.next_record);
    std::vector<int> records;
    for (int r = order.first; order.Includes(r); r += order.step) records.push_back(r);
    EXPECT_EQ(records, c.records) << c.backwards << " " << c.next_record;
  }
}

TEST(MatchesCriteria, AmountsWithinSixThousandthsMatch) {
  struct Case {
    double stored;
    bool matches;
  } cases[] = {{25.004, true}, {24.995, true}, {25.0, true}, {25.01, false}, {24.99, false}};
  SearchCriteria criteria;
  criteria.amount = 25;
  for (const Case& c : cases) {
    EntryRecord entry = MakeEntry('C', 1, 1, 85, c.stored);
    EXPECT_EQ(MatchesCriteria(entry, criteria), c.matches) << c.stored;
  }
}

}  // namespace
}  // namespace tw::test
