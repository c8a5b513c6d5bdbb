// Deleting investment entries: one entry found becomes "Z" with every other
// byte kept; all entries of one account, whatever their type, and no other
// account's; and the answers that change nothing.

#include <gtest/gtest.h>

#include "invest/InvestFixture.h"
#include "support/FailingWriteAt.h"

namespace tw::test {
namespace {

// Entries 1, 2, 4 and 5 are account 1's (5 with a damaged type), 3 is
// account 2's.
void StartFiveEntries(Scenario& sc) {
  // Entry n lies in record n + 1, because record 1 is the header. The five entries therefore fill
  // records 2 to 6, and their type bytes stand at offsets 46, 92, 138, 184 and 230.
  StartLedger(sc, {
                      Invest('P', 1, 10, 85, 1000, "First buy", 1),
                      Invest('F', 1, 11, 85, 10, "Fee", 1),
                      Invest('P', 2, 1, 85, 500, "Other buy", 2),
                      Invest('Z', 2, 5, 85, 30, "Voided", 1),
                      Invest('Q', 3, 1, 85, 20, "Damaged", 1),
                  });
}

// An entry number finds its entry whatever type is typed with it: S2 reaches a fee, and P5 an
// entry whose type byte is damaged.
TEST(InvestDelete, YesMarksTheEntryDeletedKeepingEveryOtherByte) {
  for (const char* keys : {"S2{Enter}Y{Enter}", "P2{Enter}y{Enter}", "P5{Enter}Y{Enter}"}) {
    Scenario sc;
    StartFiveEntries(sc);
    // The entry number is the single digit after the type letter, so "S2" gives 2 + 1 = record 3.
    // A two-digit number in the list would break this.
    const int record = keys[1] - '0' + 1;
    std::vector<std::uint8_t> expected = sc.Bytes("INVEST.DAT");
    // The type is the first byte of a 46-byte record; for record 3 that is offset 92.
    expected[(record - 1) * 46] = 'Z';
    RunInvest(sc, std::string("3{Enter}") + keys);
    EXPECT_EQ(sc.Bytes("INVEST.DAT"), expected) << keys;
    // The program has started over.
    EXPECT_EQ(sc.Text(9, 20, 26), "[ ] Enter record type here") << keys;
  }
}

// Esc at the question starts the program over like the other refusals; it does not leave for the
// menu as Esc on the find form does.
TEST(InvestDelete, OtherAnswersChangeNothing) {
  for (const char* answer : {"N{Enter}", "n{Enter}", "{Enter}", "{Esc}"}) {
    Scenario sc;
    StartFiveEntries(sc);
    const std::vector<std::uint8_t> before = sc.Bytes("INVEST.DAT");
    RunInvest(sc, std::string("3{Enter}P1{Enter}") + answer);
    EXPECT_EQ(sc.Bytes("INVEST.DAT"), before) << answer;
    EXPECT_EQ(sc.Text(9, 20, 26), "[ ] Enter record type here") << answer;
  }
}

TEST(InvestDelete, TheQuestionStandsBelowTheHighlightedTitle) {
  Scenario sc;
  StartFiveEntries(sc);
  RunInvest(sc, "3{Enter}P1{Enter}");
  EXPECT_EQ(sc.Text(4, 20, 47), " INVESTMENT ACCOUNT TRANSACTION DELETE PROGRAM ");
  // The title is 47 columns wide from column 20, so 20 and 66 are the blanks at its ends, which
  // belong to the highlight.
  for (int col : {20, 66}) {
    EXPECT_EQ(sc.At(4, col).fg, sc.s.colors.highlight_fg) << col;
    EXPECT_EQ(sc.At(4, col).bg, sc.s.colors.highlight_bg) << col;
  }
  EXPECT_EQ(sc.At(6, 3).fg, sc.s.colors.normal_fg);
  EXPECT_EQ(sc.Text(11, 15, 56), "This record will be deleted.  Are you sure (Y or N)? [ ]");
  EXPECT_EQ(sc.Text(6, 53, 9), "First buy");
  EXPECT_EQ(sc.s.screen().cursor_col(), 69);
}

TEST(DeleteAccountEntries, YesMarksEveryEntryOfTheAccountAndNoOther) {
  for (const char* answer : {"Y", "y"}) {
    Scenario sc;
    StartFiveEntries(sc);
    std::vector<std::uint8_t> expected = sc.Bytes("INVEST.DAT");
    // These are entries 1, 2, 4 and 5. Entry 4 is "Z" already and keeps that byte, the damaged
    // entry 5 is marked too, and record 4 stays as it is because it belongs to account 2.
    for (int record : {2, 3, 5, 6}) expected[(record - 1) * 46] = 'Z';
    // The account's name must outlive its entries, so the name file is compared as well.
    const std::vector<std::uint8_t> names = sc.Bytes("INVCAT.DAT");
    RunInvest(sc, std::string("6{Enter}1{Enter}") + answer + "{Enter}");
    EXPECT_EQ(sc.Bytes("INVEST.DAT"), expected) << answer;
    EXPECT_EQ(sc.Bytes("INVCAT.DAT"), names) << answer;
    EXPECT_EQ(sc.Text(6, 29, 24), "INVESTMENT ACCOUNTS MENU") << answer;
  }
}

TEST(DeleteAccountEntries, ADiskFullAmongTheMarksLeavesEveryEntryAsItWas) {
  // The mark of record 3 fails after that of record 2 is written.
  Scenario sc({}, "01-15-1985", std::make_shared<FailingWriteAt>(2 * 46, ENOSPC));
  StartFiveEntries(sc);
  const std::vector<std::uint8_t> before = sc.Bytes("INVEST.DAT");
  RunInvest(sc, "6{Enter}1{Enter}Y{Enter}");
  EXPECT_TRUE(sc.Shows("DISK FULL"));
  // Record 2 was marked before the failure, so the files match only when its type byte at offset
  // 46 is "P" again.
  EXPECT_EQ(sc.Bytes("INVEST.DAT"), before);
}

TEST(DeleteAccountEntries, TheAccountIsNamedBeforeTheQuestion) {
  Scenario sc;
  StartFiveEntries(sc);
  RunInvest(sc, "6{Enter}2{Enter}");
  EXPECT_EQ(sc.Text(6, 15, 50), "[2 ] Enter the code for the account to be DELETED,");
  EXPECT_EQ(sc.Text(7, 20, 29), "or Esc to return to the menu.");
  EXPECT_EQ(sc.Text(8, 15, 63),
            "You have chosen to delete all entries for: " + SlotText("Broker", 20));
  EXPECT_EQ(sc.Text(10, 15, 17), "Are you sure? [ ]");
  EXPECT_EQ(sc.s.screen().cursor_row(), 10);
  EXPECT_EQ(sc.s.screen().cursor_col(), 30);
}

TEST(DeleteAccountEntries, OtherAnswersAndEscChangeNothing) {
  for (const char* keys : {"1{Enter}N{Enter}", "1{Enter}{Enter}", "1{Enter}{Esc}", "{Esc}"}) {
    Scenario sc;
    StartFiveEntries(sc);
    const std::vector<std::uint8_t> before = sc.Bytes("INVEST.DAT");
    RunInvest(sc, std::string("6{Enter}") + keys);
    EXPECT_EQ(sc.Bytes("INVEST.DAT"), before) << keys;
    EXPECT_EQ(sc.Text(6, 29, 24), "INVESTMENT ACCOUNTS MENU") << keys;
  }
}

TEST(DeleteAccountEntries, CodesOutsideTheAccountsOfferTheSlotAgain) {
  for (const char* code : {"4", "-1", "x"}) {
    Scenario sc;
    StartFiveEntries(sc);
    RunInvest(sc, std::string("6{Enter}") + code + "{Enter}");
    EXPECT_EQ(sc.Text(25, 29, 28), std::string(28, ' ')) << code;
    // Row 8 would name the chosen account; blank, it shows that the question was not reached.
    EXPECT_EQ(sc.Text(8, 15, 20), std::string(20, ' ')) << code;
    EXPECT_EQ(sc.s.screen().cursor_row(), 6) << code;
    EXPECT_EQ(sc.s.screen().cursor_col(), 16) << code;
  }
}

TEST(DeleteAccountEntries, CodeZeroShowsTheNextPageOfNames) {
  Scenario sc;
  StartFiveEntries(sc);
  RunInvest(sc, "6{Enter}");
  EXPECT_EQ(sc.Text(15, 2, 25), SlotText("  1 Savings", 25));
  // The three names fit on the first page, so asking for the next one brings the end of the list.
  RunInvest(sc, "6{Enter}0{Enter}");
  EXPECT_EQ(sc.Text(14, 29, 22), "\xFE\xFE\xFE\xFE\xFE\xFE COMPLETE \xFE\xFE\xFE\xFE\xFE\xFE");
  EXPECT_EQ(sc.s.screen().cursor_col(), 16);
}

}  // namespace
}  // namespace tw::test
