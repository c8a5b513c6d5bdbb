// Checkbook balancing from the checking menu: the statement, the walk over
// the unverified entries, the result and the date last balanced.

#include <gtest/gtest.h>

#include "support/Scenario.h"

namespace tw::test {
namespace {

// The entry is passed by value, so the caller's record stays unchanged. An entry flagged 'Y' is
// passed over by the walk.
EntryRecord Verified(EntryRecord entry) {
  entry.verified_flag = 'Y';
  return entry;
}

// Deposit 500.00 verified earlier; checks of 100.00 and 50.00 and a deposit
// of 30.00 not yet.
void AddExample(Scenario& sc, double balance = 380) {
  // Records are numbered from 1 in the order added, so the walk asks about 2, 4 and 6; cash (3)
  // and deleted (5) entries are skipped. The checkbook side is 500 - 100 - 50 + 30 = 380, and
  // neither the 7.00 nor the 9.00 counts.
  StartDataFiles(sc.dir.path());
  AddEntries(
      sc.File("check1.dat"),
      {Verified(MakeEntry('D', 1, 2, 86, 500, "Salary")),
       MakeEntry('C', 1, 5, 86, 100, "Landlord", 1, 101), MakeEntry('P', 1, 6, 86, 7, "Cash"),
       MakeEntry('C', 1, 7, 86, 50, "Grocer", 1, 102),
       MakeEntry('Z', 1, 8, 86, 9, "Deleted", 1, 103), MakeEntry('D', 1, 9, 86, 30, "Refund")},
      balance, 103);
}

// Choice 5 of the checking menu starts balancing. All keys are queued before Run, so a test must
// supply its whole dialogue in one string.
void Balance(Scenario& sc, const std::string& keys) {
  sc.Type("5{Enter}" + keys);
  sc.Run(Destination::kCheckingMenu);
}

TEST(Balancing, TheWorkedExampleAgreesAt380) {
  Scenario sc({}, "03-15-1986");
  AddExample(sc);
  // The keys answer the first question, give 400 as the statement balance, confirm record 2 and
  // deny 4 and 6. The statement side then becomes 400 - 50 + 30 = 380, since only the unconfirmed
  // entries adjust it.
  Balance(sc, "y400{Enter}y{Enter}n{Enter}n{Enter}");
  EXPECT_EQ(sc.Text(11, 26, 30), "CHECKBOOK BALANCE= $    380.00");
  EXPECT_EQ(sc.Text(13, 26, 30), "STATEMENT BALANCE= $    380.00");
  EXPECT_EQ(sc.Text(6, 27, 27), "CHECKBOOK BALANCING PROGRAM");
  EXPECT_EQ(sc.Text(22, 26, 33), "[ ] Make a selection, press Enter");
  EXPECT_EQ(sc.Entry("check1.dat", 2).verified_flag, 'Y');
  EXPECT_EQ(sc.Entry("check1.dat", 4).verified_flag, 'N');
  EXPECT_EQ(sc.Entry("check1.dat", 6).verified_flag, 'N');
}

TEST(Balancing, DeclaringTheAccountBalancedStoresTodayAndShowsItNextTime) {
  Scenario sc({}, "03-15-1986");
  // The stored balance is deliberately not 380, so a header overwritten with the computed figure
  // would be noticed.
  AddExample(sc, 123.45);
  // After the result, 1 declares the account balanced, and the final 5 opens balancing again to
  // show the stored date.
  Balance(sc, "y400{Enter}y{Enter}n{Enter}n{Enter}1{Enter}5{Enter}");
  AccountHeader header = sc.Header("check1.dat");
  EXPECT_EQ(header.date_last_balanced, "03-15-86");
  EXPECT_DOUBLE_EQ(header.balance, 123.45);  // no balance is stored
  EXPECT_EQ(sc.Text(7, 29, 27), "Date Account Last Balanced:");
  EXPECT_EQ(sc.Text(9, 38, 8), "03-15-86");
}

TEST(Balancing, AnyOtherFinalChoiceStoresNothing) {
  for (const char* choice : {"2{Enter}", "{Esc}", "{Enter}"}) {
    Scenario sc({}, "03-15-1986");
    AddExample(sc);
    Balance(sc, std::string("y400{Enter}y{Enter}n{Enter}n{Enter}") + choice);
    // Eight zero bytes are the date field of an account that has never been declared balanced.
    EXPECT_EQ(sc.Header("check1.dat").date_last_balanced, std::string(8, '\0')) << choice;
    EXPECT_TRUE(sc.Shows("CHECKING ACCOUNT MENU")) << choice;
  }
}

TEST(Balancing, TheWalkShowsEachUnverifiedEntryOnOneRow) {
  Scenario sc;
  AddExample(sc);
  // One confirmation moves the walk from record 2 to record 4, past the cash purchase in record 3.
  Balance(sc, "y400{Enter}y{Enter}");
  EXPECT_EQ(sc.Text(1, 32, 27), "CHECKBOOK BALANCING PROGRAM");
  EXPECT_EQ(sc.Text(3, 1, 76),
            "RECORD   TRANSA'N      CHECK           REMARKS" + std::string(24, ' ') + "AMOUNT");
  EXPECT_EQ(sc.Text(4, 1, 29), "NUMBER     DATE        NUMBER");
  EXPECT_EQ(sc.At(5, 1).ch, 220);
  EXPECT_EQ(sc.At(5, 80).ch, 220);
  EXPECT_EQ(sc.Text(6, 1, 76),
            "    4     1/ 7/86       102       Grocer" + std::string(30, ' ') + "$50.00");
  EXPECT_EQ(sc.Text(8, 5, 59), "Does the bank statement reflect this transaction? (Y/N) [ ]");
}

TEST(Balancing, OnlyYAndNAnswerTheQuestion) {
  Scenario sc;
  AddExample(sc);
  // The empty Enter, the x and PgDn must all leave record 2 waiting. Had one of them counted as an
  // answer, the final Y would have confirmed a later record, or none.
  Balance(sc, "y400{Enter}{Enter}x{Enter}{PgDn}Y{Enter}");
  EXPECT_EQ(sc.Text(6, 5, 1), "4");
  EXPECT_EQ(sc.Entry("check1.dat", 2).verified_flag, 'Y');
}

TEST(Balancing, EscDuringTheWalkKeepsTheConfirmationsSoFar) {
  Scenario sc;
  AddExample(sc);
  Balance(sc, "y400{Enter}y{Enter}{Esc}");
  EXPECT_TRUE(sc.Shows("CHECKING ACCOUNT MENU"));
  // Each confirmation is stored as it is given, so Esc ends the walk without undoing record 2.
  EXPECT_EQ(sc.Entry("check1.dat", 2).verified_flag, 'Y');
  EXPECT_EQ(sc.Entry("check1.dat", 4).verified_flag, 'N');
}

TEST(Balancing, AFileWithEveryEntryVerifiedGoesStraightToTheResult) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  AddEntries(sc.File("check1.dat"), {Verified(MakeEntry('D', 1, 2, 86, 500, "Salary")),
                                     Verified(MakeEntry('W', 1, 3, 86, 20, "ATM", 1))});
  // With nothing outstanding, the amount typed is shown unadjusted beside 500 - 20 = 480. Balances
  // that disagree are still displayed, not refused.
  Balance(sc, "y123.45{Enter}");
  EXPECT_EQ(sc.Text(11, 26, 30), "CHECKBOOK BALANCE= $    480.00");
  EXPECT_EQ(sc.Text(13, 26, 30), "STATEMENT BALANCE= $    123.45");
}

TEST(Balancing, TheFirstQuestionMustBeAnsweredYes) {
  // Only the first key matters here: n, a blank and Esc each lead back to the menu, and any keys
  // left over go there.
  for (const char* keys : {"n400{Enter}", " 400{Enter}", "{Esc}"}) {
    Scenario sc;
    AddExample(sc);
    Balance(sc, keys);
    EXPECT_TRUE(sc.Shows("CHECKING ACCOUNT MENU")) << keys;
    EXPECT_EQ(sc.Entry("check1.dat", 2).verified_flag, 'N') << keys;
  }
}

TEST(Balancing, TheStatementBalanceIsFromZeroToAMillion) {
  const std::string data_error =
      "\xB0\xB0\xB1\xB1\xB2\xB2\xDB\xDB DATA ERROR \xDB\xDB\xB2\xB2\xB1\xB1\xB0\xB0";
  struct Case {
    const char* amount;
    bool accepted;
  };
  // The slot holds nine characters: 1000000.1 is the first amount above.
  for (const Case& c :
       {Case{"1000000", true}, Case{"0", true}, Case{"1000000.1", false}, Case{"-1", false}}) {
    Scenario sc;
    StartDataFiles(sc.dir.path());
    // The single entry is already verified, so an accepted amount leads straight to the result
    // screen with no walk in between.
    AddEntries(sc.File("check1.dat"), {Verified(MakeEntry('D', 1, 2, 86, 5, "Salary"))});
    Balance(sc, std::string("y") + c.amount + "{Enter}");
    // The result heading tells the two outcomes apart: both limits are accepted, while a refused
    // amount leaves the message on row 25 and the cursor back on the input screen.
    EXPECT_EQ(sc.Shows("STATEMENT BALANCE="), c.accepted) << c.amount;
    if (!c.accepted) {
      EXPECT_EQ(sc.Text(25, 29, 28), data_error) << c.amount;
      EXPECT_EQ(sc.s.screen().cursor_row(), 20) << c.amount;
      EXPECT_EQ(sc.s.screen().cursor_col(), 57) << c.amount;
    }
  }
}

// A damaged file's unknown letter counts as a check on both sides, so the
// two balances still agree.
TEST(Balancing, AnUnknownTypeCountsAsACheck) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  AddEntries(sc.File("check1.dat"), {Verified(MakeEntry('D', 1, 2, 86, 500, "Salary")),
                                     MakeEntry('X', 1, 3, 86, 20, "Damaged", 1, 77),
                                     MakeEntry('T', 1, 4, 86, 5, "Moved")});
  // Both open entries are denied. The checkbook has 500 - 20 + 5 = 485 and the statement gets the
  // same two adjustments, so X is subtracted and T added on each side.
  Balance(sc, "y500{Enter}n{Enter}n{Enter}");
  EXPECT_EQ(sc.Text(11, 26, 30), "CHECKBOOK BALANCE= $    485.00");
  EXPECT_EQ(sc.Text(13, 26, 30), "STATEMENT BALANCE= $    485.00");
}

}  // namespace
}  // namespace tw::test
