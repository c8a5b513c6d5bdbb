// plot510 started on a data drive where tallywix left a save unfinished:
// the save is undone before a graph reads a file.

#include <gtest/gtest.h>

#include "companion/CompanionScenario.h"
#include "store/Rollback.h"
#include "support/DirContent.h"
#include "support/UnfinishedSave.h"

namespace tw::test {
namespace {

TEST(CompanionStartUp, UndoesASaveTallywixLeftUnfinished) {
  Scenario sc;
  StartCompanionData(sc.dir.path(), {"Food"});
  AddEntries(sc.File("check1.dat"), {MakeEntry('D', 1, 12, 85, 100)}, 100);
  const tw::testing::DirContent before = tw::testing::ContentOf(sc.dir.path());
  tw::testing::LeaveUnfinishedSave(sc.dir.path(), MakeEntry('C', 1, 20, 85, 10, "Baker", 1, 1));
  ASSERT_NE(tw::testing::ContentOf(sc.dir.path()), before);
  RunPlot510(sc);
  EXPECT_EQ(tw::testing::ContentOf(sc.dir.path()), before);
  EXPECT_FALSE(std::filesystem::exists(sc.File(kRollbackFile)));
}

}  // namespace
}  // namespace tw::test
