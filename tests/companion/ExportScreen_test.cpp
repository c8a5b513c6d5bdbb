// The companion's export utility: the files written into the data
// directory, the lines of what it did, and the way back to the menu.

#include <gtest/gtest.h>

#include "companion/CompanionScenario.h"

namespace tw::test {
namespace {

TEST(ExportScreen, WritesTheJournalAndListsWhatItDid) {
  Scenario sc;
  StartCompanionData(sc.dir.path(), {"Food"});
  AddEntries(
      sc.File("check1.dat"),
      {MakeEntry('D', 1, 2, 85, 500.00, "Salary"), MakeEntry('C', 1, 3, 85, 20.00, "Shop", 1, 101),
       MakeEntry('C', 13, 3, 85, 5.00, "Bad date", 1, 102)},
      475.00, 102);
  sc.Type("5{Enter}");
  EXPECT_FALSE(RunPlot510(sc));

  EXPECT_TRUE(sc.Shows("EXPORT: JOURNAL, BILLS AND CSV"));
  EXPECT_TRUE(std::filesystem::exists(sc.File("tallywix.journal")));
  EXPECT_TRUE(std::filesystem::exists(sc.File("csv")));
  EXPECT_TRUE(sc.Shows("tallywix.journal"));
  EXPECT_EQ(sc.Text(7, 3, 6), "wrote ");
  EXPECT_TRUE(sc.Shows("PgUp/PgDn for more, Esc to return to the menu"));
}

TEST(ExportScreen, PagesToTheEntriesLeftOut) {
  Scenario sc;
  StartCompanionData(sc.dir.path(), {"Food"});
  AddEntries(sc.File("check1.dat"), {MakeEntry('C', 13, 3, 85, 5.00, "Bad date", 1, 102)}, -5.00,
             102);
  sc.Type("5{Enter}{PgDn}{PgDn}{PgDn}");
  RunPlot510(sc);
  EXPECT_TRUE(sc.Shows("Bad date"));  // the entry no calendar holds is listed
}

TEST(ExportScreen, EscReturnsToTheMenu) {
  Scenario sc;
  StartCompanionData(sc.dir.path());
  sc.Type("5{Enter}{PgDn}{Esc}");
  RunPlot510(sc);
  EXPECT_EQ(sc.Text(6, 29, 18), "GRAPHS & UTILITIES");
}

TEST(ExportScreen, ADirectoryWithoutDataFilesSaysSoAndWritesNothing) {
  Scenario sc;
  sc.Type("5{Enter}");
  RunPlot510(sc);
  EXPECT_TRUE(sc.Shows("Nothing exported: this data directory holds no data files."));
  EXPECT_FALSE(std::filesystem::exists(sc.File("tallywix.journal")));
}

}  // namespace
}  // namespace tw::test
