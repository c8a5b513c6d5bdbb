// The investment change program: the entry found is edited and stored back
// in its own record with the bytes it has no slots for kept, the header
// untouched; its refusals, and a deleted entry given a type again.

#include <gtest/gtest.h>

#include "invest/InvestFixture.h"

namespace tw::test {
namespace {

// Entries 1 to 3 lie in records 2 to 4, after the header: RecordBytes(sc, 3) is therefore entry 2,
// the deleted one.
void StartThreeEntries(Scenario& sc) {
  StartLedger(sc, {
                      Invest('P', 1, 10, 85, 1000, "First buy", 1),
                      Invest('Z', 3, 5, 85, 100, "Voided", 2),
                      Invest('S', 4, 1, 85, 400, "Sale", 1),
                  });
}

TEST(InvestChange, ADeletedEntryMustBeGivenATypeAndComesBackAsASale) {
  Scenario sc;
  StartThreeEntries(sc);
  const std::vector<std::uint8_t> before = RecordBytes(sc, 3);
  const std::vector<std::uint8_t> header = RecordBytes(sc, 1);

  // Entry 2 is found although it is deleted, and its 'Z' stands in the type slot. Enter alone does
  // not store it: the form reports a data error and leaves the cursor on that slot.
  RunInvest(sc, "2{Enter}P2{Enter}{Enter}");
  EXPECT_EQ(sc.Text(6, 35, 1), "Z");
  EXPECT_EQ(sc.Text(25, 29, 28), kDataError);
  EXPECT_EQ(sc.s.screen().cursor_col(), 35);
  EXPECT_EQ(RecordBytes(sc, 3), before);

  RunInvest(sc, "2{Enter}P2{Enter}{Enter}S{Enter}");
  // The type is the first byte of the record. Every other byte must come back as it was, and the
  // header too, although the entry counts as a sale again.
  std::vector<std::uint8_t> expected = before;
  expected[0] = 'S';
  EXPECT_EQ(RecordBytes(sc, 3), expected);
  EXPECT_EQ(RecordBytes(sc, 1), header);
  // The program has started over.
  EXPECT_EQ(sc.Text(9, 20, 26), "[ ] Enter record type here");
  EXPECT_EQ(sc.Text(4, 20, 45), "INVESTMENT ACCOUNT TRANSACTION CHANGE PROGRAM");
}

TEST(InvestChange, EverySlotIsTakenAndTheOtherFieldsKeepWhatWasRead) {
  Scenario sc;
  StartThreeEntries(sc);
  // Typing a slot full moves on to the next, so the keys need no Tab: type f, month 06, day 20,
  // year 86, nine characters of amount, 25 of remarks, two of account. The lower-case f is stored
  // as 'F'.
  RunInvest(sc, "2{Enter}P1{Enter}f062086    12.34" + SlotText("Broker fee", 25) + " 3{Enter}");

  const EntryRecord entry = sc.Entry("INVEST.DAT", 1);
  EXPECT_EQ(entry.type, 'F');
  EXPECT_EQ(entry.month, 6);
  EXPECT_EQ(entry.day, 20);
  EXPECT_EQ(entry.year, 86);
  EXPECT_EQ(entry.amount, 12.34);
  EXPECT_EQ(entry.remarks, SlotText("Broker fee", 25));
  EXPECT_EQ(entry.group_number, 3);
  // The tax flag, verified flag and check number have no slot on the form, so these are the values
  // the record held before the change.
  EXPECT_EQ(entry.tax_flag, 'Y');
  EXPECT_EQ(entry.verified_flag, 'Q');
  EXPECT_EQ(entry.check_number, 777);
  // Three entries after the header: the change went into entry 1's own record and was not
  // appended, and its neighbour entry 3 is as before.
  EXPECT_EQ(sc.Header("INVEST.DAT").next_record, 5);
  EXPECT_EQ(sc.Entry("INVEST.DAT", 3).type, 'S');
}

// Each case makes one slot wrong and expects the cursor back on it. The P fills the type slot and
// moves to the month, so one Tab reaches the day and five reach the account. PgUp is refused
// although the type on the form is valid.
TEST(InvestChange, RefusalsReEditTheFailingSlotAndWriteNothing) {
  struct Case {
    const char* name;
    const char* keys;  // on the change form of entry 1
    int row, col;      // where the cursor waits
  } cases[] = {
      {"a blank type", " {Enter}", 6, 35},
      {"PgDn leaves a blank type", "{PgDn}", 6, 35},
      {"a letter outside the types", "X{Enter}", 6, 35},
      {"the deleted type", "Z{Enter}", 6, 35},
      {"PgUp", "{PgUp}", 6, 35},
      {"month 13", "P13{Enter}", 7, 29},
      {"day 0", "P{Tab}00{Enter}", 7, 32},
      {"year left blank", "P{Tab}{Tab}  {Enter}", 7, 35},
      {"amount 0", "P{Tab}{Tab}{Tab}        0{Enter}", 8, 27},
      {"account past the last", "P{Tab}{Tab}{Tab}{Tab}{Tab} 4{Enter}", 7, 76},
      {"account 0", "P{Tab}{Tab}{Tab}{Tab}{Tab} 0{Enter}", 7, 76},
  };
  for (const Case& c : cases) {
    Scenario sc;
    StartThreeEntries(sc);
    // The whole file is compared, so neither the header nor another entry may change on a refusal.
    const std::vector<std::uint8_t> before = sc.Bytes("INVEST.DAT");
    RunInvest(sc, std::string("2{Enter}P1{Enter}") + c.keys);
    EXPECT_EQ(sc.Text(25, 29, 28), kDataError) << c.name;
    EXPECT_EQ(sc.s.screen().cursor_row(), c.row) << c.name;
    EXPECT_EQ(sc.s.screen().cursor_col(), c.col) << c.name;
    EXPECT_EQ(sc.Bytes("INVEST.DAT"), before) << c.name;
  }
}

TEST(InvestChange, ABlankTypeShowsTheTypes) {
  Scenario sc;
  StartThreeEntries(sc);
  RunInvest(sc, "2{Enter}P1{Enter} {Enter}");
  EXPECT_EQ(sc.Text(14, 32, 17), "TRANSACTION TYPES");
  // 'Z' is not offered: a user cannot delete an entry by choosing a type from this list.
  const char* types[] = {"F: FEES", "I: INCOME", "R: INTEREST/DIVIDEND", "P: PURCHASE", "S: SALE"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(sc.Text(15 + i, 2, 77), SlotText(std::string(29, ' ') + types[i], 77)) << i;
  // The row below the fifth type must be blank, so the list ends there.
  EXPECT_EQ(sc.Text(20, 2, 77), std::string(77, ' '));
}

TEST(InvestChange, AccountZeroListsTheNames) {
  Scenario sc;
  StartThreeEntries(sc);
  // Account 0 is refused like any other bad number, but the names are also shown so that the right
  // one can be looked up.
  RunInvest(sc, "2{Enter}P1{Enter}P{Tab}{Tab}{Tab}{Tab}{Tab} 0{Enter}");
  EXPECT_EQ(sc.Text(14, 29, 22), "INVESTMENT ACCOUNTS   ");
  EXPECT_EQ(sc.Text(15, 2, 25), SlotText("  1 Savings", 25));
}

TEST(InvestChange, EscOnTheChangeFormWritesNothingAndStartsOver) {
  Scenario sc;
  StartThreeEntries(sc);
  const std::vector<std::uint8_t> before = sc.Bytes("INVEST.DAT");
  // S is a valid type and was already typed into the slot; Esc must still discard it and go back
  // to the first prompt.
  RunInvest(sc, "2{Enter}P1{Enter}S{Esc}");
  EXPECT_EQ(sc.Bytes("INVEST.DAT"), before);
  EXPECT_EQ(sc.Text(9, 20, 26), "[ ] Enter record type here");
}

}  // namespace
}  // namespace tw::test
