// A history that cannot go on, met by a save of the programs: the save goes
// through, the handler's screen tells once that the history was set aside,
// and the saves after it say nothing.

#include <gtest/gtest.h>

#include "checking/EntryKeys.h"
#include "records/DataSet.h"

namespace tw::test {
namespace {

const std::string kDeposit = Type("D") + ShortForm{.amount = "5"}.Keys();

// The history of a deposit saved on another data set.
std::string HistoryOfOtherFiles() {
  Scenario other;
  StartWithGroups(other);
  other.Type("1{Enter}" + kDeposit);
  other.Run(Destination::kCheckingMenu);
  return other.dir.Read(kHistoryFile);
}

TEST(HistoryNotices, ASetAsideHistoryIsToldOnceAndTheSaveGoesThrough) {
  const struct {
    const char* name;
    std::string history;
    const char* told;
  } cases[] = {
      {"damaged", std::string(700, 'x'), "HISTORY DAMAGED: A NEW ONE BEGINS"},
      {"of other files", HistoryOfOtherFiles(), "HISTORY OF OTHER FILES: A NEW ONE BEGINS"},
  };
  for (const auto& c : cases) {
    Scenario sc;
    StartWithGroups(sc);
    AddEntries(sc.File("check1.dat"), {MakeEntry('C', 1, 2, 85, 7, "Shop", 1, 101)}, -7, 101);
    sc.dir.Write(kHistoryFile, c.history);
    sc.Type("1{Enter}" + kDeposit + "{Dump}{Enter}" + kDeposit + "{Dump}");
    std::vector<std::string> shown;
    sc.console.set_on_dump([&](const HeadlessConsole&) {
      shown.push_back(sc.Text(9, 30, 45) + "|" + sc.Text(10, 30, 45) + "|" + sc.Text(11, 30, 45));
    });
    sc.Run(Destination::kCheckingMenu);
    ASSERT_EQ(shown.size(), 2u) << c.name;
    EXPECT_EQ(shown[0], Slot(c.told, 45) + "|" +
                            Slot("THE OLD ONE IS KEPT AS HISTORY.DAT.set-aside", 45) + "|" +
                            Slot("PRESS ANY KEY TO CONTINUE", 45))
        << c.name;
    EXPECT_EQ(shown[1].find("HISTORY"), std::string::npos) << c.name << ": " << shown[1];
    EXPECT_EQ(sc.dir.Read("HISTORY.DAT.set-aside"), c.history) << c.name;
    EXPECT_EQ(sc.Header("check1.dat").next_record, 5) << c.name;  // both deposits saved
  }
}

}  // namespace
}  // namespace tw::test
