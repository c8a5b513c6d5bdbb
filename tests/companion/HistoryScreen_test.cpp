// plot510's History and Undo: the saves newest first, one shown whole, the
// undo back to the chosen save after showing what it takes back, and what
// leaves everything as it is (Esc, a refusal, a history that cannot be read).

#include <gtest/gtest.h>

#include "checking/EntryKeys.h"
#include "companion/CompanionScenario.h"
#include "records/DataSet.h"
#include "support/DirContent.h"

namespace tw::test {
namespace {

using tw::testing::ContentOf;
using tw::testing::DirContent;

DirContent DataFiles(const Scenario& sc) {
  return ContentOf(sc.dir.path(), {kHistoryFile});
}

class HistoryScreen : public ::testing::Test {
 protected:
  // Three saves: a check entered, a group named, a deposit entered.
  void SetUp() override {
    StartWithGroups(sc);
    sc.Type("1{Enter}" + Type("C") +
            FullForm{.check = "104", .to = "RENT", .amount = "800"}.Keys() + "{Esc}");
    sc.Run(Destination::kCheckingMenu);
    before_second = DataFiles(sc);
    SkipBanner(sc);
    sc.Type("3{Enter}5{Enter}2{Enter}2{Enter}DINING{Enter}");
    sc.Run();
    sc.Type("1{Enter}" + Type("D") + ShortForm{.to = "PAYROLL", .amount = "1961.54"}.Keys() +
            "{Esc}");
    sc.Run(Destination::kCheckingMenu);
    saved = DataFiles(sc);
  }
  // plot510 from its start through row 7 and `keys`.
  void History(const std::string& keys) {
    sc.Type("7{Enter}" + keys);
    RunPlot510(sc);
  }
  std::string Row(int row) const {
    std::string text = sc.Text(row, 1, 80);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  Scenario sc;
  DirContent before_second, saved;
};

TEST_F(HistoryScreen, ListsTheSavesNewestFirstTheChosenOneHighlighted) {
  History("{Down}");
  EXPECT_EQ(sc.Text(5, 28, 25), "HISTORY OF SAVES AND UNDO");
  EXPECT_EQ(Row(6), "    ID  TIME              PROGRAM            WHAT");
  EXPECT_TRUE(Row(7).starts_with("     3  ")) << Row(7);
  EXPECT_TRUE(Row(7).ends_with("  entry              deposit 1/15/85 PAYROLL 1,961.54")) << Row(7);
  EXPECT_TRUE(Row(8).ends_with("  names              group 2 name: Group 2 \x1A DINING2"))
      << Row(8);
  EXPECT_TRUE(Row(9).ends_with("  entry              check 104 RENT 800.00 entered ...")) << Row(9);
  EXPECT_EQ(sc.At(8, 3).bg, sc.s.colors.highlight_bg);
  EXPECT_EQ(sc.At(7, 3).bg, sc.s.colors.normal_bg);
  EXPECT_EQ(Row(23),
            "  Up/Down choose, Enter shows it, U takes back to it, Esc returns to the menu");
}

TEST_F(HistoryScreen, EnterShowsTheSaveWholeAndEscGoesBackToTheList) {
  History("{Down}{Down}{Enter}");
  EXPECT_TRUE(Row(7).ends_with("  entry")) << Row(7);
  EXPECT_EQ(Row(8), "      check 104 RENT 800.00 entered");
  EXPECT_EQ(Row(11), "  check1.dat (46 \x1A 92 bytes)");
  History("{Down}{Down}{Enter}{Esc}");
  EXPECT_EQ(Row(6), "    ID  TIME              PROGRAM            WHAT");
}

TEST_F(HistoryScreen, UThenYTakesBackEverySaveToTheChosenOne) {
  History("{Down}U");
  EXPECT_EQ(Row(7), "  Takes back, newest first, in one save:");
  EXPECT_TRUE(Row(8).starts_with("    3  ")) << Row(8);
  EXPECT_EQ(Row(23), "  Y takes them back, Esc leaves them as they are");
  EXPECT_EQ(DataFiles(sc), saved);

  History("{Down}UY");
  EXPECT_EQ(DataFiles(sc), before_second);
  EXPECT_TRUE(Row(7).starts_with("     4  ")) << Row(7);
  EXPECT_NE(Row(7).find("undo of 3, 2"), std::string::npos) << Row(7);
  EXPECT_EQ(Row(22), "  Taken back: the undo is save 4 (U on it takes it back in turn).");
  History("UY");  // the undo taken back: a redo
  EXPECT_EQ(DataFiles(sc), saved);
}

TEST_F(HistoryScreen, EscARefusalOrAnUnreadableHistoryLeaveEverythingAsItIs) {
  History("UY{Esc}");  // the newest taken back, then back to the menu
  const DirContent after_undo = ContentOf(sc.dir.path());
  History("{End}U{Esc}");
  EXPECT_EQ(ContentOf(sc.dir.path()), after_undo);

  // The check's payee changed outside the history: the undo back to the
  // save that entered it is refused.
  std::string check_file = sc.dir.Read("check1.dat");
  check_file[46 + entry_field::kRemarks] = 'X';
  sc.dir.Write("check1.dat", check_file);
  const DirContent changed = ContentOf(sc.dir.path());
  History("{End}U");
  EXPECT_EQ(Row(7), "  Nothing is taken back:");
  EXPECT_TRUE(Row(8).starts_with(
      "    check 104 RENT (check1.dat record 2) no longer holds what save 1 (entry)"))
      << Row(8);
  EXPECT_EQ(ContentOf(sc.dir.path()), changed);

  sc.dir.Write(kHistoryFile, std::string(600, 'x'));
  const DirContent damaged = ContentOf(sc.dir.path());
  History("");
  EXPECT_TRUE(Row(7).starts_with("  HISTORY.DAT does not add up")) << Row(7);
  EXPECT_EQ(Row(23), "  Esc to return to the menu");
  EXPECT_EQ(ContentOf(sc.dir.path()), damaged);
}

}  // namespace
}  // namespace tw::test
