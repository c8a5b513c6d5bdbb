// Each program's save, made by the program from its keys, is kept in the
// history as one save under the program's name and is taken back leaving
// every file of the data drive byte for byte as before it; the undo taken
// back in turn puts the save back.

#include <gtest/gtest.h>

#include <functional>

#include "checking/EntryKeys.h"
#include "history/Undo.h"
#include "invest/InvestFixture.h"
#include "records/DataSet.h"
#include "store/History.h"
#include "support/DirContent.h"
#include "utilities/UtilitiesFixture.h"

namespace tw::test {
namespace {

using tw::testing::ContentOf;
using tw::testing::DirContent;

// The data drive but its history, which only grows, and the hand-over
// file, which the start of the program takes.
DirContent FilesOf(const Scenario& sc) {
  return ContentOf(sc.dir.path(), {kHistoryFile, "CHAIN.tw"});
}

// The undo is itself kept as the newest save, so a second call takes back the first and acts as a
// redo. The ASSERT leaves just this helper when a plan is refused; the calling test goes on and
// fails at its next comparison.
void TakeBackNewest(Scenario& sc) {
  const UndoPlan plan = PlanUndo(sc.s.files);
  ASSERT_EQ(plan.refusal, "");
  TakeBack(sc.s.files, plan);
}

// The balance passed is what these entries leave, 100 - 40 - 25 = 35, and 102 is the last check
// written, so the "entry" case can go on with check 103.
void WithGroups(Scenario& sc) {
  StartWithGroups(sc);
  AddEntries(sc.File("check1.dat"),
             {MakeEntry('C', 1, 10, 85, 40, "Grocer", 1, 101), MakeEntry('D', 1, 12, 85, 100),
              MakeEntry('C', 1, 14, 85, 25, "Baker", 2, 102)},
             35, 102);
}

void WithBill(Scenario& sc) {
  StartWithGroups(sc);
  EntryRecord bill = MakeEntry('U', 1, 10, 85, 300, "Rent", 1);
  bill.tax_flag = 'M';
  AddEntries(sc.File("unpaid.dat"), {bill});
}

void WithLedger(Scenario& sc) {
  StartLedger(
      sc, {Invest('P', 1, 10, 85, 1000, "First buy", 1), Invest('S', 4, 1, 85, 400, "Sale", 1)});
}

// account.tw is a text file with one CRLF-ended line for each account, not a file of records, so
// its case tests that a whole text is put back.
void WithAccountNames(Scenario& sc) {
  StartDataFiles(sc.dir.path());
  std::string names;
  for (int k = 1; k <= kAccountCount; ++k) names += "Account " + std::to_string(k) + "\r\n";
  WriteTextFile(sc.File("account.tw"), names);
}

// One row of the test: arrange prepares the files before the first snapshot, keys are typed ahead
// and from says where the run begins. program must equal the name kept in the history, and also
// labels failures.
struct ProgramSave {
  const char* program;
  std::function<void(Scenario&)> arrange;
  Destination from;
  std::string keys;
};

// A row must change a file that FilesOf compares and leave exactly one save, so its set-up may not
// add to the history and its keys may not save twice.
std::vector<ProgramSave> ProgramSaves() {
  const std::string cut_off = Slot("12", 2) + Slot("31", 2) + Slot("99", 2) + Slot("1", 4);
  return {
      {"entry", WithGroups, Destination::kCheckingMenu,
       "1{Enter}" + Type("C") + FullForm{.check = "103", .amount = "12.34"}.Keys() + "{Esc}"},
      {"change", WithGroups, Destination::kCheckingMenu,
       "3{Enter}C1{Enter}{Tab}{Tab}{Tab}{Tab}" + Slot("55", 9) + "{Enter}{Esc}"},
      {"delete", WithGroups, Destination::kCheckingMenu, "4{Enter}C2{Enter}Y{Enter}{Esc}"},
      {"pay bill", WithBill, Destination::kCheckingMenu,
       "2{Enter}" + cut_off + "{Enter}" + Type("C") + FullForm{.check = "101"}.Keys() + "{Esc}"},
      {"balancing", WithGroups, Destination::kCheckingMenu,
       "5{Enter}y400{Enter}y{Enter}n{Enter}y{Enter}1{Enter}"},
      {"report summary",
       [](Scenario& sc) {
         StartWithGroups(sc);
         // The balance given, 999.99, disagrees with the single deposit of 100, and this case
         // passes only if running the summary changes a file.
         AddEntries(sc.File("check1.dat"), {MakeEntry('D', 1, 2, 85, 100, "Salary")}, 999.99);
       },
       Destination::kReportsMenu, "1{Enter}010101123199 {Enter}{Enter}"},
      {"names", WithGroups, Destination::kStartUp, "3{Enter}5{Enter}2{Enter}2{Enter}Rent{Enter}"},
      {"owner's name", WithGroups, Destination::kStartUp, "3{Enter}6{Enter}Jane Doe{Enter}"},
      {"minimum balance", WithGroups, Destination::kStartUp, "3{Enter}7{Enter}75{Enter}"},
      {"account names", WithAccountNames, Destination::kStartUp,
       "1{Enter}7{Enter}14{Enter}Savings, joint       {Enter}1{Enter}"},
      {"investment entry", WithLedger, Destination::kInvestMenu,
       "1{Enter}P{Enter}0110851000{Tab}Bond{Tab}2{Enter}"},
      {"investment change", WithLedger, Destination::kInvestMenu,
       "2{Enter}P1{Enter}f062086    12.34" + SlotText("Broker fee", 25) + " 2{Enter}"},
      {"investment delete", WithLedger, Destination::kInvestMenu, "3{Enter}P1{Enter}Y{Enter}"},
  };
}

TEST(UndoPrograms, EachProgramsSaveIsOneSaveTakenBackByteForByte) {
  for (const ProgramSave& c : ProgramSaves()) {
    Scenario sc;
    c.arrange(sc);
    if (c.from == Destination::kStartUp) SkipBanner(sc);
    const DirContent before = FilesOf(sc);
    sc.Type(c.keys);
    sc.Run(c.from);
    const DirContent after = FilesOf(sc);
    // Without this, a program whose keys led nowhere would pass the comparisons below, since
    // before and after would be the same.
    ASSERT_NE(after, before) << c.program;

    // Read before anything is taken back, because both the undo and the redo add saves of their
    // own.
    const HistoryRead read = ReadHistory(sc.s.files);
    ASSERT_EQ(read.saves.size(), 1u) << c.program;
    EXPECT_EQ(read.saves[0].program, c.program);
    TakeBackNewest(sc);
    EXPECT_EQ(FilesOf(sc), before) << c.program;
    TakeBackNewest(sc);
    EXPECT_EQ(FilesOf(sc), after) << c.program;
  }
}

// The sort replaces the check file whole after its backup: an undo across
// it is refused and names the backup, or says it has gone.
TEST(UndoPrograms, AnUndoAcrossASortIsRefusedPointingAtItsBackup) {
  Scenario sc;
  StartWithGroups(sc);
  // The later date comes first, so the sort has something to put in order; 30 is the sum of the
  // two deposits.
  AddEntries(sc.File("check1.dat"), {MakeEntry('D', 3, 1, 85, 10), MakeEntry('D', 1, 1, 85, 20)},
             30);
  // This entry becomes save 1 and the sort below save 2, the number the refusals must name.
  sc.Type("1{Enter}" + Type("D") + ShortForm{.amount = "5"}.Keys() + "{Esc}{Esc}");
  sc.Run(Destination::kCheckingMenu);
  sc.Type("3{Enter}2{Enter}{Esc}");
  SkipBanner(sc);
  sc.Run();
  const HistoryRead read = ReadHistory(sc.s.files);
  ASSERT_EQ(read.saves.size(), 2u);
  EXPECT_EQ(read.saves[0].program, "sort");
  EXPECT_EQ(read.saves[0].replaced, "check1.dat");
  const std::string backup = read.saves[0].backup;
  ASSERT_TRUE(backup.ends_with("-sort")) << backup;

  // Unlike FilesOf, this snapshot includes the history, since a refused plan must not write there
  // either.
  const DirContent before = ContentOf(sc.dir.path());
  // No id asks for the newest save, which is the sort itself; id 1 asks for the entry before it
  // and has to cross the sort. Both must be refused with the same reason.
  for (std::optional<std::uint32_t> to : {std::optional<std::uint32_t>{}, std::optional{1u}}) {
    const std::string refusal = PlanUndo(sc.s.files, to).refusal;
    EXPECT_NE(refusal.find("save 2 (sort of check1.dat) replaced check1.dat whole"),
              std::string::npos)
        << refusal;
    EXPECT_TRUE(refusal.ends_with("/" + backup)) << refusal;
  }
  // With the backup folders deleted, the same plan must still be refused, but say that the backup
  // has gone instead of pointing at it.
  for (const Backup& taken : sc.disk.backups().List(sc.dir.path()))
    std::filesystem::remove_all(taken.folder);
  EXPECT_NE(PlanUndo(sc.s.files).refusal.find(backup + ", which has gone"), std::string::npos);
  EXPECT_EQ(ContentOf(sc.dir.path()), before);
}

}  // namespace
}  // namespace tw::test
