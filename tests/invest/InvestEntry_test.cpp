// The investment entry program: every type saved with its slots, the
// checks of the form in their order, the list of account names below it,
// Save and Save/Duplicate, and a failed write retried without a second
// entry.

#include <gtest/gtest.h>

#include <cctype>

#include "invest/InvestFixture.h"
#include "support/FailingWriteAt.h"

namespace tw::test {
namespace {

// The slots of the form after the type, typed from the month on.
struct EntrySlots {
  // Six digits fill the month, day and year slots, and a filled slot passes the cursor on, so the
  // amount follows without a {Tab}.
  std::string date = "011085";
  std::string amount = "1000";
  std::string remarks = "Bond";
  std::string account = "1";
  std::string action;  // typed over the "1" shown; empty keeps it

  // Each of these returns a changed copy, so calls chain from the defaults:
  // EntrySlots().Amount("0").Account("9") still has the date 011085 and the remarks "Bond".
  EntrySlots Date(std::string keys) const { return With(&EntrySlots::date, keys); }
  EntrySlots Amount(std::string keys) const { return With(&EntrySlots::amount, keys); }
  EntrySlots Remarks(std::string keys) const { return With(&EntrySlots::remarks, keys); }
  EntrySlots Account(std::string keys) const { return With(&EntrySlots::account, keys); }
  EntrySlots Action(std::string keys) const { return With(&EntrySlots::action, keys); }
  EntrySlots With(std::string EntrySlots::*slot, std::string keys) const {
    EntrySlots copy = *this;
    copy.*slot = std::move(keys);
    return copy;
  }
  // The defaults give "0110851000{Tab}Bond{Tab}1{Enter}"; with action "2" the end becomes
  // "1{Tab}2{Enter}". An empty action sends no keys, not even the {Tab}, so the form's own "1" is
  // submitted.
  std::string Keys() const {
    return date + amount + "{Tab}" + remarks + "{Tab}" + account +
           (action.empty() ? "" : "{Tab}" + action) + "{Enter}";
  }
};

// The type is a step of its own: it takes its {Enter} before the other slots can be typed. The
// first key is the investment menu's choice 1.
std::string NewEntry(const std::string& type, const EntrySlots& slots = {}) {
  return "1{Enter}" + type + "{Enter}" + slots.Keys();
}

int CursorRow(Scenario& sc) {
  return sc.s.screen().cursor_row();
}
int CursorCol(Scenario& sc) {
  return sc.s.screen().cursor_col();
}

TEST(InvestEntry, EveryTypeIsSavedInEitherCase) {
  for (const char* type : {"F", "I", "P", "R", "S", "f", "i", "p", "r", "s"}) {
    Scenario sc;
    StartLedger(sc);
    RunInvest(sc, NewEntry(type, EntrySlots().Date("031586").Amount("12.5").Account("2")));

    ASSERT_EQ(EntryCount(sc), 1) << type;
    const EntryRecord entry = sc.Entry("INVEST.DAT", 1);
    EXPECT_EQ(entry.type, static_cast<char>(std::toupper(type[0]))) << type;
    EXPECT_EQ(entry.month, 3) << type;
    EXPECT_EQ(entry.day, 15) << type;
    EXPECT_EQ(entry.year, 86) << type;
    EXPECT_EQ(entry.amount, 12.5) << type;
    EXPECT_EQ(entry.remarks, SlotText("Bond", 25)) << type;
    EXPECT_EQ(entry.group_number, 2) << type;
    const std::vector<std::uint8_t> header = RecordBytes(sc, 1);
    // Both numbers are stored low byte first. The next free record is 3, after the header in
    // record 1 and the entry in record 2; 278 is 22 + 1 * 256.
    EXPECT_EQ(header[1] | header[2] << 8, 3) << type;
    EXPECT_EQ(header[9] | header[10] << 8, 278) << type;
  }
}

TEST(InvestEntry, TheFormStandsAtItsPlacesWithTheNamesBelow) {
  Scenario sc;
  StartLedger(sc);
  RunInvest(sc, "1{Enter}");
  // The bars stand at columns 26 and 60, so the expected rows are built from 25 columns, a bar, 33
  // columns and a second bar.
  const std::string bar = "\xDE";
  EXPECT_EQ(sc.Text(4, 25, 36), "INVESTMENT TRANSACTION ENTRY PROGRAM");
  EXPECT_EQ(sc.Text(6, 1, 79), " Entry Type        [ ]   " + bar +
                                   " Date                 [MM/DD/YY] " + bar +
                                   " Action Desired [1]");
  EXPECT_EQ(sc.Text(7, 1, 75), " F  Broker Fee           " + bar +
                                   " Amount             $[         ] " + bar + " 0  Cancel Data");
  EXPECT_EQ(sc.Text(8, 1, 73), " I  Cash Income          " + bar + " For [" + std::string(25, ' ') +
                                   "] " + bar + " 1  Save Data");
  EXPECT_EQ(sc.Text(9, 1, 78), " P  Purchase or Deposit  " + bar +
                                   " Investment Account Number  [  ] " + bar +
                                   " 2  Save/Duplicate");
  EXPECT_EQ(sc.Text(10, 1, 60), " R  Rollover Interest/Div" + bar + std::string(33, ' ') + bar);
  EXPECT_EQ(sc.Text(11, 1, 60), " S  Sale or Withdrawal   " + bar + std::string(33, ' ') + bar);
  EXPECT_EQ(sc.Text(12, 1, 60), "    Esc for menu         " + bar + std::string(33, ' ') + bar);
  EXPECT_EQ(sc.Text(13, 1, 80), std::string(79, '\xDF') + " ");
  EXPECT_EQ(sc.Text(14, 29, 22), "INVESTMENT ACCOUNTS   ");
  // Names run three to a row, each 25 columns wide, from columns 2, 27 and 52. The account named
  // DELETED is listed with its number like the others.
  EXPECT_EQ(sc.Text(15, 2, 75),
            SlotText("  1 Savings", 25) + SlotText("  2 Broker", 25) + SlotText("  3 DELETED", 25));
  EXPECT_EQ(CursorRow(sc), 6);
  EXPECT_EQ(CursorCol(sc), 21);
}

TEST(InvestEntry, ALetterOutsideTheTypesOffersTheSlotAgain) {
  for (const char* keys : {"X{Enter}", "Z{Enter}", "{Enter}", "{PgDn}"}) {
    Scenario sc;
    StartLedger(sc);
    RunInvest(sc, std::string("1{Enter}") + keys);
    // A bad type brings no message, unlike a bad slot later in the form; the cursor back in the
    // type slot shows the refusal.
    EXPECT_EQ(sc.Text(25, 29, 28), std::string(28, ' ')) << keys;
    EXPECT_EQ(CursorRow(sc), 6) << keys;
    EXPECT_EQ(CursorCol(sc), 21) << keys;
  }
}

// The checks run from action to date, amount and account, and the first failure decides where the
// cursor waits. The date's slots start at columns 50, 53 and 56, so a bad day waits at 53. A {Tab}
// in the date passes a slot by and leaves its MM, DD or YY standing.
TEST(InvestEntry, RefusalsReEditTheFirstBadSlotInOrder) {
  struct Case {
    const char* name;
    EntrySlots slots;
    int row, col;  // where the cursor waits
  } cases[] = {
      {"month left at MM", EntrySlots().Date("{Tab}1085"), 6, 50},
      {"day left at DD", EntrySlots().Date("01{Tab}85"), 6, 53},
      {"year left at YY", EntrySlots().Date("0110{Tab}"), 6, 56},
      {"all of the date left", EntrySlots().Date("{Tab}{Tab}{Tab}"), 6, 50},
      {"month 13", EntrySlots().Date("131085"), 6, 50},
      {"day 32", EntrySlots().Date("013285"), 6, 53},
      {"amount 0", EntrySlots().Amount("0"), 7, 49},
      {"amount negative", EntrySlots().Amount("-5"), 7, 49},
      {"amount left blank", EntrySlots().Amount(""), 7, 49},
      {"account above the last", EntrySlots().Account("4"), 9, 56},
      {"account negative", EntrySlots().Account("-1"), 9, 56},
      {"action 3", EntrySlots().Action("3"), 6, 78},
      // The action is checked first, then the date, then the amount.
      {"bad action and bad date", EntrySlots().Date("131085").Action("7"), 6, 78},
      {"bad date and bad amount", EntrySlots().Date("131085").Amount("0"), 6, 50},
      {"bad amount and bad account", EntrySlots().Amount("0").Account("9"), 7, 49},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartLedger(sc);
    RunInvest(sc, NewEntry("P", c.slots));
    EXPECT_EQ(sc.Text(25, 29, 28), kDataError) << c.name;
    EXPECT_EQ(CursorRow(sc), c.row) << c.name;
    EXPECT_EQ(CursorCol(sc), c.col) << c.name;
    EXPECT_EQ(EntryCount(sc), 0) << c.name;
  }
}

// DELETED is the third name of the fixture. Its name does not make the number invalid, so an entry
// can still be saved under account 3.
TEST(InvestEntry, AnAccountNamedDeletedKeepsItsNumber) {
  Scenario sc;
  StartLedger(sc);
  RunInvest(sc, NewEntry("S", EntrySlots().Account("3")));
  ASSERT_EQ(EntryCount(sc), 1);
  EXPECT_EQ(sc.Entry("INVEST.DAT", 1).group_number, 3);
}

// A page holds 24 names, in three columns on rows 15 to 22. Of 30 names the second page therefore
// shows 25 to 30: name 30 is its sixth, in the third column of row 16.
TEST(InvestEntry, AccountZeroShowsTheNextPageOfNames) {
  Scenario sc;
  std::vector<std::string> names;
  for (int i = 1; i <= 30; ++i) names.push_back("Fund " + std::to_string(i));
  StartLedger(sc, {}, names);
  RunInvest(sc, "1{Enter}");
  EXPECT_EQ(sc.Text(22, 52, 25), SlotText(" 24 Fund 24", 25));
  EXPECT_EQ(sc.Text(23, 3, 35), "ENTER [0 ] TO PRINT MORE ACCOUNTS  ");

  // 0 both turns the page and is refused as an account: the error stands, nothing is saved and the
  // cursor returns to the account slot.
  RunInvest(sc, "1{Enter}P{Enter}" + EntrySlots().Account("0").Keys());
  EXPECT_EQ(sc.Text(25, 29, 28), kDataError);
  EXPECT_EQ(sc.Text(15, 2, 25), SlotText(" 25 Fund 25", 25));
  EXPECT_EQ(sc.Text(16, 52, 25), SlotText(" 30 Fund 30", 25));
  EXPECT_EQ(sc.Text(17, 2, 77), std::string(77, ' '));
  EXPECT_EQ(sc.Text(23, 3, 35), std::string(35, ' '));
  EXPECT_EQ(CursorRow(sc), 9);
  EXPECT_EQ(CursorCol(sc), 56);
  EXPECT_EQ(EntryCount(sc), 0);
}

TEST(InvestEntry, AccountZeroAgainEndsTheListThenStartsItOver) {
  Scenario sc;
  StartLedger(sc);
  // The names came with the form: 0 shows the end, 0 again the first page.
  RunInvest(sc, NewEntry("P", EntrySlots().Account("0")));
  EXPECT_EQ(sc.Text(14, 29, 22), "\xFE\xFE\xFE\xFE\xFE\xFE COMPLETE \xFE\xFE\xFE\xFE\xFE\xFE");
  // After the first 0 the cursor waits in the account slot, so the second 0 needs no other keys
  // before it.
  RunInvest(sc, NewEntry("P", EntrySlots().Account("0")) + "0{Enter}");
  EXPECT_EQ(sc.Text(14, 29, 22), "INVESTMENT ACCOUNTS   ");
  EXPECT_EQ(sc.Text(15, 2, 25), SlotText("  1 Savings", 25));
  EXPECT_EQ(EntryCount(sc), 0);
}

TEST(InvestEntry, WithoutNamesEveryAccountIsRefused) {
  Scenario sc;
  // The third argument is an empty list, which replaces the default account names; with no
  // accounts even 1 is above the last.
  StartLedger(sc, {}, {});
  RunInvest(sc, NewEntry("P", EntrySlots().Account("1")));
  EXPECT_EQ(sc.Text(25, 29, 28), kDataError);
  EXPECT_EQ(CursorCol(sc), 56);
  // 0 shows a list that is complete at once.
  RunInvest(sc, NewEntry("P", EntrySlots().Account("1")) + "0{Enter}");
  EXPECT_EQ(sc.Text(14, 29, 22), "\xFE\xFE\xFE\xFE\xFE\xFE COMPLETE \xFE\xFE\xFE\xFE\xFE\xFE");
  EXPECT_EQ(sc.Text(15, 2, 77), std::string(77, ' '));
  EXPECT_EQ(EntryCount(sc), 0);
}

TEST(InvestEntry, CancelAndEscSaveNothingAndReturnToTheMenu) {
  const char* cases[] = {
      "1{Enter}{Esc}",
      "1{Enter}P{Enter}{Esc}",
      // Cancel is taken before the other slots are checked.
      "1{Enter}P{Enter}131085{Tab}{Tab}{Tab}{Tab}0{Enter}",
  };
  for (const char* keys : cases) {
    Scenario sc;
    StartLedger(sc);
    RunInvest(sc, keys);
    EXPECT_EQ(sc.Text(6, 29, 24), "INVESTMENT ACCOUNTS MENU") << keys;
    EXPECT_EQ(EntryCount(sc), 0) << keys;
  }
}

// Save stays in the program: the next entry can be typed at once, beginning with the type slot at
// column 21.
TEST(InvestEntry, SaveShowsTheEmptyFormAgainBelowTheSameFrame) {
  Scenario sc;
  StartLedger(sc);
  RunInvest(sc, NewEntry("P", EntrySlots().Remarks("Growth fund")));
  ASSERT_EQ(EntryCount(sc), 1);
  EXPECT_EQ(sc.Text(6, 20, 3), "[ ]");
  EXPECT_EQ(sc.Text(6, 49, 10), "[MM/DD/YY]");
  EXPECT_EQ(sc.Text(7, 48, 11), "[         ]");
  EXPECT_EQ(sc.Text(8, 33, 25), std::string(25, ' '));
  EXPECT_EQ(sc.Text(9, 55, 4), "[  ]");
  EXPECT_EQ(sc.Text(6, 77, 3), "[1]");
  EXPECT_EQ(sc.Text(15, 2, 25), SlotText("  1 Savings", 25));
  EXPECT_EQ(CursorCol(sc), 21);
}

TEST(InvestEntry, SaveDuplicateKeepsTheFormForAnIdenticalEntry) {
  Scenario sc;
  StartLedger(sc);
  // Action 2 saves and keeps the form. Of the two further {Enter} keys the first accepts the type
  // R and the second submits the other slots, so they add one entry, not two.
  RunInvest(sc, NewEntry("R", EntrySlots().Amount("50").Remarks("Dividend").Action("2")) +
                    "{Enter}{Enter}");
  ASSERT_EQ(EntryCount(sc), 2);
  EXPECT_EQ(RecordBytes(sc, 2), RecordBytes(sc, 3));
  EXPECT_EQ(sc.Entry("INVEST.DAT", 2).type, 'R');
  EXPECT_EQ(sc.Entry("INVEST.DAT", 2).amount, 50);
  EXPECT_EQ(sc.Header("INVEST.DAT").next_record, 4);
  // Still the copy on the screen.
  EXPECT_EQ(sc.Text(6, 21, 1), "R");
  EXPECT_EQ(sc.Text(8, 33, 8), "Dividend");
}

TEST(InvestEntry, APageKeyDoesNotSubmitTheForm) {
  for (const char* key : {"{PgUp}", "{PgDn}", "{Home}"}) {
    Scenario sc;
    StartLedger(sc);
    // The values of the first entry are still in the editor when the page
    // key ends the second edit.
    RunInvest(sc, NewEntry("P", EntrySlots().Action("2")) + "{Enter}" + key);
    // The {Enter} before the page key accepts only the type, so nothing has submitted the second
    // form. A count of 2 would mean the page key had passed for {Enter}.
    EXPECT_EQ(EntryCount(sc), 1) << key;
    EXPECT_EQ(sc.Text(4, 25, 36), "INVESTMENT TRANSACTION ENTRY PROGRAM") << key;
  }
}

TEST(InvestEntry, AFailedWriteIsRetriedAndSavesOneEntry) {
  // Offset 46 is the new entry's record and 0 the header, so the failure is tried on the entry and
  // on the header in turn.
  for (off_t offset : {46, 0}) {
    Scenario sc({}, "01-15-1985", std::make_shared<FailingWriteAt>(offset));
    StartLedger(sc);
    // A key at "DRIVE DOOR OPEN" retries the step.
    RunInvest(sc, NewEntry("P") + "x");
    // A retry must use the same record again; taking a fresh one would leave two entries here and
    // 4 in the header.
    EXPECT_EQ(EntryCount(sc), 1) << offset;
    EXPECT_EQ(sc.Header("INVEST.DAT").next_record, 3) << offset;
    EXPECT_EQ(sc.Entry("INVEST.DAT", 1).amount, 1000) << offset;
  }
}

}  // namespace
}  // namespace tw::test
