// Leaving and going on: Esc, cancel from either form, what stays on the
// screen after a save, and the outcomes the pay-bills loop is given.

#include <gtest/gtest.h>

#include "checking/Entry.h"
#include "checking/EntryKeys.h"

namespace tw::test {
namespace {

TEST(EntryFlow, EscLeavesForTheCheckingMenuWithoutSaving) {
  for (const std::string& keys : {Type("{Esc}"), Type("C") + "12{Esc}", Type("D") + "0115{Esc}",
                                  // Esc while a refused form is re-edited.
                                  Type("W") + FullForm{.amount = "0"}.Keys() + "{Esc}"}) {
    auto sc = EntryAfter(keys);
    EXPECT_TRUE(sc->Shows("CHECKING ACCOUNT MENU")) << keys;
    EXPECT_EQ(NextRecord(*sc, "check1.dat"), 2) << keys;
  }
}

TEST(EntryFlow, ThenEscOnTheCheckingMenuGoesToTheMainMenu) {
  auto sc = EntryAfter("{Esc}{Esc}");
  EXPECT_TRUE(sc->Shows("MAIN MENU"));
}

TEST(EntryFlow, CancelSavesNothingAndClearsTheSlots) {
  for (const std::string& keys :
       {Type("C") + FullForm{.check = "9", .to = "Nobody", .action = "0"}.Keys(),
        Type("I") + ShortForm{.to = "Nobody", .action = "0"}.Keys(),
        // Cancel wins over every other check.
        Type("C") + FullForm{.check = "0", .month = "13", .amount = "0", .action = "0"}.Keys()}) {
    auto sc = EntryAfter(keys);
    EXPECT_EQ(NextRecord(*sc, "check1.dat"), 2) << keys;
    EXPECT_EQ(sc->Text(8, 33, 25), std::string(25, ' ')) << keys;
    EXPECT_EQ(sc->Text(6, 54, 4), "   1") << keys;
    EXPECT_EQ(sc->s.editor.table.count, 1) << keys;  // asking the type again
  }
}

TEST(EntryFlow, OnlyCancelFromTheFullFormRedrawsTheGroupList) {
  // Group 0 on a check shows the second page of the groups; the list stays
  // through a save and a cancel of the short form, and goes back to its first
  // page when the full form is cancelled.
  const std::string second_page =
      Type("C") + FullForm{.check = "1", .group = "0"}.Keys() + "1{Enter}";
  auto saved = EntryAfter(second_page, 25);
  EXPECT_EQ(NextRecord(*saved, "check1.dat"), 3);
  EXPECT_EQ(saved->Text(15, 2, 12), " 25 Group 25");

  const std::string short_cancel = second_page + Type("D") + ShortForm{.action = "0"}.Keys();
  EXPECT_EQ(EntryAfter(short_cancel, 25)->Text(15, 2, 12), " 25 Group 25");

  auto full_cancel = EntryAfter(short_cancel + Type("W") + FullForm{.action = "0"}.Keys(), 25);
  EXPECT_EQ(full_cancel->Text(15, 2, 12), "  1 Group 1 ");
  EXPECT_EQ(NextRecord(*full_cancel, "check1.dat"), 3);
}

TEST(EntryFlow, DefaultDateSurvivesLeavingTheProgram) {
  auto sc = EntryAfter(Type("D") + ShortForm{.month = "3", .day = "9", .year = "86"}.Keys() +
                       "{Esc}1{Enter}");
  EXPECT_EQ(sc->Text(4, 21, 9), "CHECKING ");
  EXPECT_EQ(sc->Text(7, 50, 8), " 3/ 9/86");
}

// The pay-bills loop runs the entry cycle for one bill and is told how it
// ended.
TEST(EntryFlow, InPayModeEachEndingIsReported) {
  struct Case {
    std::string keys;
    EntryOutcome outcome;
    int next_record;
  } cases[] = {
      {Type("C") + FullForm{.check = "5", .action = "0"}.Keys(), EntryOutcome::kCancelled, 2},
      {Type("C") + FullForm{.check = "5", .action = "1"}.Keys(), EntryOutcome::kSaved, 3},
      {Type("C") + FullForm{.check = "5", .action = "2"}.Keys(), EntryOutcome::kSavedNext, 3},
      {Type("D") + ShortForm{.action = "0"}.Keys(), EntryOutcome::kCancelled, 2},
      {Type("C") + "{Esc}", EntryOutcome::kEscaped, 2},
      {"{Esc}", EntryOutcome::kEscaped, 2},
  };
  for (const Case& c : cases) {
    for (EntryStart start : {EntryStart::kRedraw, EntryStart::kFormOnScreen}) {
      Scenario sc;
      StartWithGroups(sc);
      sc.s.files.OpenAccountFiles();
      sc.s.entry.pay_mode = 1;
      sc.Type(c.keys);
      EntryOutcome outcome{};
      bool returned = true;
      try {
        outcome = RunEntry(sc.s, start);
      } catch (const KeysExhausted&) {
        returned = false;
      }
      ASSERT_TRUE(returned) << c.keys;
      EXPECT_EQ(outcome, c.outcome) << c.keys;
      EXPECT_EQ(NextRecord(sc, "check1.dat"), c.next_record) << c.keys;
    }
  }
}

TEST(EntryFlow, TheCheckingMenuRunsItInNormalMode) {
  Scenario sc;
  StartWithGroups(sc);
  sc.s.entry.pay_mode = 1;
  TypeIntoEntry(sc, Type("C") + FullForm{.check = "5", .action = "0"}.Keys());
  EXPECT_EQ(sc.s.entry.pay_mode, 0);
  // A cancel went on to the next form rather than leaving.
  EXPECT_TRUE(sc.Shows("CHECKING ACCOUNT TRANSACTION ENTRY PROGRAM"));
}

}  // namespace
}  // namespace tw::test
