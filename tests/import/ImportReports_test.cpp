// Imported entries in the programs that read them: the check register lists
// them with the running balance, and checkbook balancing walks them against
// the statement's ending balance.

#include <gtest/gtest.h>

#include "import/Fixtures.h"
#include "import/ImportPlan.h"
#include "import/StatementFile.h"
#include "reports/ReportFixture.h"

namespace tw::test {
namespace {

// Account 1 opened with a verified deposit of 1000.00, then statement.ofx
// imported into it, money out in `group`.
void ImportStatement(Scenario& sc, int group = 1) {
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("GROUP1.dat"), {"Food", "Rent", "Car"});
  EntryRecord opening = MakeEntry('D', 12, 31, 23, 1000.00, "Opening balance");
  opening.verified_flag = 'Y';
  AddEntries(sc.File("check1.dat"), {opening}, 1000.00, 1040);
  ApplyImport(sc.s.files,
              PlanImport(sc.s.files, ReadStatement(Fixture("statement.ofx"), {}), group));
  sc.s.files.CloseAll();
}

TEST(ImportedEntries, TheRegisterListsThemWithTheRunningBalance) {
  Scenario sc;
  ImportStatement(sc);
  RunReports(sc, "1{Enter}" + Period());
  EXPECT_EQ(
      DetailLines(sc),
      (std::vector<std::string>{
          "   1  12/31/23 DEPOSIT   Y  0  Opening balance             $1000.00    $1000.00",
          "   2   1/ 3/24 WTHDRWL      1  Corner Coffee                  $4.50     $995.50",
          "   3   1/ 3/24 WTHDRWL      1  Corner Coffee                  $4.50     $991.00",
          "   4   1/ 5/24  1042        1  Landlord LLC                 $250.00     $741.00",
          "   5   1/10/24 DEPOSIT      0  ACME PAYROLL                $1500.00    $2241.00",
          "   6   1/12/24 WTHDRWL      1  #12345 Big Number Check       $75.25    $2165.75",
          "   7   1/20/24 WTHDRWL      1  \x90lectricit\x82 de Montr\x82"
          "al H   $1234.56     $931.19",
          "   8   1/31/24 INTERST      0  Interest                       $0.42     $931.61"}));
}

TEST(ImportedEntries, BalancingWalksThemToTheStatementsBalance) {
  Scenario sc({}, "02-05-2024");
  ImportStatement(sc);
  std::string each_one_on_the_statement;
  for (int i = 0; i < 7; ++i) each_one_on_the_statement += "y{Enter}";
  sc.Type("5{Enter}y931.61{Enter}" + each_one_on_the_statement + "1{Enter}");
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(sc.Header("check1.dat").date_last_balanced, "02-05-24");
  for (int entry = 2; entry <= 8; ++entry)
    EXPECT_EQ(sc.Entry("check1.dat", entry).verified_flag, 'Y');

  // The walk starts at the first entry of the statement.
  Scenario walk({}, "02-05-2024");
  ImportStatement(walk);
  walk.Type("5{Enter}y931.61{Enter}");
  walk.Run(Destination::kCheckingMenu);
  EXPECT_EQ(walk.Text(6, 1, 76),
            "    2     1/ 3/24      WTHDRWL    Corner Coffee" + std::string(24, ' ') + "$4.50");

  // Balanced and verified, the statement is still all there.
  ImportPlan again = PlanImport(sc.s.files, ReadStatement(Fixture("statement.ofx"), {}), 1);
  EXPECT_TRUE(again.added.empty());
}

TEST(ImportedEntries, GroupZeroCountsInTheGrandTotalOfPurchasesOnly) {
  Scenario sc;
  ImportStatement(sc, 0);
  RunReports(sc, "3{Enter}" + Period("010124", "123124"));
  EXPECT_EQ(sc.Text(3, 1, 80),
            " 1 Food                   $      0.00    2 Rent                   $      0.00   ");
  EXPECT_EQ(sc.Text(4, 1, 40), " 3 Car                    $      0.00   ");
  EXPECT_EQ(sc.Text(23, 29, 26), " Grand Total= $   1568.81 ");
}

}  // namespace
}  // namespace tw::test
