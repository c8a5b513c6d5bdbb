#include "import/Duplicates.h"

#include <gtest/gtest.h>

#include "support/Scenario.h"

namespace tw {
namespace {

using test::MakeEntry;

TEST(AlreadyInFile, MatchesOneToOneBySameDateAmountAndDirection) {
  std::vector<EntryRecord> existing = {
      MakeEntry('W', 1, 3, 24, 4.50, "Coffee"),
      MakeEntry('Z', 1, 3, 24, 4.50, "Coffee, deleted"),
      MakeEntry('P', 1, 3, 24, 4.50, "Coffee in cash"),
      MakeEntry('D', 1, 3, 24, 4.50, "Money in"),
  };
  std::vector<EntryRecord> incoming = {
      MakeEntry('W', 1, 3, 24, 4.50, "Coffee"),    MakeEntry('W', 1, 3, 24, 4.50, "Coffee"),
      MakeEntry('W', 1, 4, 24, 4.50, "Other day"), MakeEntry('W', 1, 3, 24, 4.51, "Other amount"),
      MakeEntry('D', 1, 3, 24, 4.50, "Deposit"),   MakeEntry('D', 1, 3, 24, 4.50, "Second deposit"),
  };
  // One coffee is in the file: the second is new. The deleted entry and the
  // cash purchase count for nothing.
  EXPECT_EQ(AlreadyInFile(existing, incoming),
            (std::vector<bool>{true, false, false, false, true, false}));
}

TEST(AlreadyInFile, ChecksMatchByNumberFirst) {
  std::vector<EntryRecord> existing = {
      MakeEntry('C', 2, 1, 24, 50, "Check 101", 1, 101),
      MakeEntry('C', 2, 1, 24, 50, "Check 102", 1, 102),
  };
  // The withdrawal comes first in the statement, but the numbered check
  // keeps its entry; the withdrawal takes the other check (its number was
  // not on the statement).
  std::vector<EntryRecord> incoming = {
      MakeEntry('W', 2, 1, 24, 50, "No number"),
      MakeEntry('C', 2, 1, 24, 50, "Check 102", 0, 102),
      MakeEntry('C', 2, 1, 24, 50, "Check 103", 0, 103),
  };
  EXPECT_EQ(AlreadyInFile(existing, incoming), (std::vector<bool>{true, true, false}));
}

TEST(AlreadyInFile, InterestTypedInCountsForADeposit) {
  std::vector<EntryRecord> existing = {MakeEntry('I', 1, 31, 24, 0.42, "Interest")};
  std::vector<EntryRecord> incoming = {MakeEntry('D', 1, 31, 24, 0.42, "INTEREST PAID")};
  EXPECT_EQ(AlreadyInFile(existing, incoming), std::vector<bool>{true});
}

}  // namespace
}  // namespace tw
