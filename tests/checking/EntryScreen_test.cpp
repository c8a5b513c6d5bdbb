// The transaction entry screen: the form, the values printed into it, the
// texts of the other entry types and the balance colours.

#include <gtest/gtest.h>

#include "checking/EntryKeys.h"

namespace tw::test {
namespace {

TEST(EntryScreen, FreshAccountShowsTheFormZeroBalanceCheckOneAndNoDate) {
  Scenario sc;
  // Two groups are enough to fill one row of the list: each takes a 4-column number and a
  // 21-column name, 50 columns in all.
  StartWithGroups(sc, 2);
  // With no further keys the run stops at the entry-type slot, so the screen is seen before
  // anything is typed.
  TypeIntoEntry(sc, "");
  EXPECT_EQ(sc.Text(4, 21, 42), "CHECKING ACCOUNT TRANSACTION ENTRY PROGRAM");
  EXPECT_EQ(sc.Text(6, 1, 22), "  Entry Type      [ ] ");
  EXPECT_EQ(sc.Text(6, 61, 19), " Action Desired [1]");
  EXPECT_EQ(sc.Text(12, 24, 19), "    Account Balance");
  for (int row = 6; row <= 12; ++row) {
    EXPECT_EQ(sc.At(row, 23).ch, 222) << row;
    EXPECT_EQ(sc.At(row, 60).ch, 222) << row;
  }
  EXPECT_EQ(sc.Text(13, 1, 79), std::string(79, '\xDF'));
  EXPECT_EQ(sc.Text(6, 53, 6), "[   1]");
  // No entry has been saved yet, so the date parts are all zero.
  EXPECT_EQ(sc.Text(7, 49, 10), "[ 0/ 0/ 0]");
  EXPECT_EQ(sc.Text(12, 47, 11), "$      0.00");
  // A balance of 0 with a minimum of 0 is not below it, so the normal colour is used.
  EXPECT_EQ(sc.At(12, 47).fg, 7);
  // The first page of the purchase groups below the form.
  EXPECT_EQ(sc.Text(14, 29, 22), "PURCHASE GROUPS       ");
  EXPECT_EQ(sc.Text(15, 2, 50), "  1 " + Slot("Group 1", 21) + "  2 " + Slot("Group 2", 21));
  // The cursor waits in the entry-type slot.
  EXPECT_EQ(sc.s.screen().cursor_row(), 6);
  EXPECT_EQ(sc.s.screen().cursor_col(), 20);
}

TEST(EntryScreen, TypesOtherThanChecksMarkTheSlotsTheyDoNotUse) {
  struct Case {
    const char* type;
    bool no_check_number;
    bool bill;
  } cases[] = {{"C", false, false}, {"c", false, false}, {"W", true, false}, {"p", true, false},
               {"D", true, false},  {"U", true, true},   {"u", true, true}};
  for (const Case& c : cases) {
    Scenario sc;
    StartWithGroups(sc);
    TypeIntoEntry(sc, Type(c.type));
    // Comparing the match with the expected flag tests both directions: the mark must appear for
    // the types that need it and stay away for the others.
    EXPECT_EQ(sc.Text(6, 54, 4) == "N/A ", c.no_check_number) << c.type;
    EXPECT_EQ(sc.Text(10, 28, 26) == "Recurring Bill (Y,M, or N)", c.bill) << c.type;
    EXPECT_EQ(sc.Text(11, 56, 2) == "NA", c.bill) << c.type;
  }
}

TEST(EntryScreen, UnknownTypesAreAskedAgain) {
  // An unknown letter, an empty slot, a digit and a page key must all leave the one-slot type
  // question active.
  for (const char* keys : {"X{Enter}", "{Enter}", "5{Enter}", "{PgDn}"}) {
    Scenario sc;
    StartWithGroups(sc);
    TypeIntoEntry(sc, keys);
    // Still at the type slot, the form not entered.
    EXPECT_EQ(sc.s.editor.table.count, 1) << keys;
    EXPECT_EQ(sc.s.screen().cursor_row(), 6) << keys;
    EXPECT_EQ(sc.s.screen().cursor_col(), 20) << keys;
  }
}

TEST(EntryScreen, BalanceBelowTheMinimumIsHighlighted) {
  // The cases agree with a comparison in whole cents. 99.994 rounds to 99.99, which is below 100,
  // while 99.99999999999 rounds to 100.00 and is not. Likewise -0.004 rounds to zero, but
  // -0.00999999999 rounds to -0.01. A balance equal to the minimum is not highlighted.
  struct Case {
    double balance;
    int minimum;
    bool highlight;
  } cases[] = {{50, 100, true},     {-5, 0, true},
               {100, 100, false},   {150, 100, false},
               {99.994, 100, true}, {99.99999999999, 100, false},
               {-0.004, 0, false},  {-0.00999999999, 0, true}};
  for (const Case& c : cases) {
    Scenario sc;
    StartWithGroups(sc);
    AddEntries(sc.File("check1.dat"), {}, c.balance, 0, static_cast<std::int16_t>(c.minimum));
    TypeIntoEntry(sc, "");
    // Columns 47 to 57 hold the dollar sign and the amount, 11 characters; the columns on either
    // side must keep the normal background.
    for (int col = 47; col <= 57; ++col) {
      EXPECT_EQ(sc.At(12, col).fg, c.highlight ? 0 : 7) << c.balance << " col " << col;
      EXPECT_EQ(sc.At(12, col).bg, c.highlight ? 15 : 0) << c.balance << " col " << col;
    }
    // Only the balance stands out.
    EXPECT_EQ(sc.At(12, 46).bg, 0);
    EXPECT_EQ(sc.At(12, 58).bg, 0);
  }
}

TEST(EntryScreen, BalanceAndDateOfTheLastEntryOnTheNextForm) {
  Scenario sc;
  StartWithGroups(sc);
  AddEntries(sc.File("check1.dat"), {}, 1234.5, 41);
  FullForm check;
  check.check = "42";
  check.month = "2";
  check.day = "7";
  check.year = "86";
  check.amount = "34.5";
  TypeIntoEntry(sc, Type("C") + check.Keys());
  // The new form proposes the date of the entry just saved, with single digits padded on the left.
  EXPECT_EQ(sc.Text(7, 50, 8), " 2/ 7/86");
  // 1234.50 - 34.50 = 1200.00.
  EXPECT_EQ(sc.Text(12, 47, 11), "$   1200.00");
  EXPECT_EQ(sc.Text(6, 54, 4), "  43");
}

}  // namespace
}  // namespace tw::test
