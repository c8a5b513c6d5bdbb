// Changing and deleting checking entries: the entry stored back in place,
// the balance corrected by the new effect less the old, the header written,
// and the refusals of the change form.

#include <gtest/gtest.h>

#include "support/FindKeys.h"
#include "support/Notices.h"
#include "support/Scenario.h"

namespace tw::test {
namespace {

// A check (entry 1), a deposit (entry 2) and a deleted check (entry 3);
// balance 460 = 500 - 40.
void AddRegister(Scenario& sc) {
  // The deposit of 100 is already in the balance and the deleted check of 30 has no part in it.
  // The tests below count on both when they work out a new balance.
  StartDataFiles(sc.dir.path());
  AddNames(sc.File("GROUP1.dat"), {"Food", "Rent"});
  AddEntries(sc.File("check1.dat"),
             {MakeEntry('C', 1, 10, 85, 40, "Grocer", 1, 101),
              MakeEntry('D', 1, 12, 85, 100, "Refund", 0, 0),
              MakeEntry('Z', 1, 13, 85, 30, "Void", 2, 102)},
             460, 102);
}

// The last check number comes back through the pointer, apart from the header that Header returns,
// which is not needed here.
std::int16_t LastCheck(const Scenario& sc, const std::string& file) {
  std::int16_t last = 0;
  sc.Header(file, &last);
  return last;
}

// Each refusal leaves the cursor in the slot that failed, so the next keys go straight into it:
// 103 into the check number, then 1 into the group. No Tab is needed between the attempts.
TEST(ChangeEntries, DepositBecomesCheckAfterRefusedAttempts) {
  Scenario sc;
  AddRegister(sc);
  // Check number 0 and then group 0 are refused before the change is taken.
  sc.Type("3{Enter}" + FindKeys{.type = "D", .record = "2"}.Keys() +
          "C{Enter} 103{Enter} 1{Enter}");
  sc.Run(Destination::kCheckingMenu);

  EntryRecord entry = sc.Entry("check1.dat", 2);
  EXPECT_EQ(entry.type, 'C');
  EXPECT_EQ(entry.check_number, 103);
  EXPECT_EQ(entry.group_number, 1);
  EXPECT_EQ(entry.amount, 100);
  EXPECT_EQ(entry.remarks, "Refund                   ");
  AccountHeader header = sc.Header("check1.dat");
  EXPECT_DOUBLE_EQ(header.balance, 260);  // 460 - 100 - 100
  // The header takes the first record, so three entries fill records 2 to 4 and the next is 5. It
  // stays 5 because a change adds no entry.
  EXPECT_EQ(header.next_record, 5);
  EXPECT_EQ(LastCheck(sc, "check1.dat"), 103);
  std::vector<std::uint8_t> bytes = sc.Bytes("check1.dat");
  // The marker is stored low byte first: 0x16 is 22 and 0x01 counts 256, together 278.
  EXPECT_EQ(bytes[9], 0x16);  // the header marker 278
  EXPECT_EQ(bytes[10], 0x01);
  // The program has started over.
  EXPECT_EQ(sc.Text(9, 20, 26), "[ ] Enter Transaction Type");
}

// Entry 2 is a deposit with check number 0. Changed to a check it would fail on that number too,
// so the month 13 and amount 0 cases also show that the date and the amount are checked before the
// number.
TEST(ChangeEntries, RefusalsReEditTheFailingSlot) {
  struct Case {
    // A character typed into the one-column type slot moves the cursor on to the month by itself.
    // After "C", three Tabs therefore reach the amount and five the check number. A full " 103"
    // moves on as well, so one more Tab reaches the group, where 3 is one past the two groups of
    // the register.
    const char* name;
    const char* keys;  // after the change form of the entry is shown
    int row, col;      // where the cursor waits
  } cases[] = {
      {"check number 0", "C{Enter}", 6, 71},
      {"check-file entry to U", "U{Enter}", 6, 37},
      {"PgUp", "{PgUp}", 6, 37},
      {"Home", "{Home}", 6, 37},
      {"month 13", "C13{Enter}", 7, 31},
      {"amount 0", "C{Tab}{Tab}{Tab}        0{Enter}", 8, 29},
      {"group past the last", "C{Tab}{Tab}{Tab}{Tab}{Tab} 103{Tab} 3{Enter}", 8, 73},
  };
  for (const Case& c : cases) {
    Scenario sc;
    AddRegister(sc);
    sc.Type("3{Enter}" + FindKeys{.record = "2"}.Keys() + c.keys);
    sc.Run(Destination::kCheckingMenu);
    EXPECT_EQ(sc.Text(25, 29, 28), kDataError) << c.name;
    EXPECT_EQ(sc.s.screen().cursor_row(), c.row) << c.name;
    EXPECT_EQ(sc.s.screen().cursor_col(), c.col) << c.name;
    // The type and the balance are read from the file, so these two lines show that a refused form
    // has stored neither the entry nor the header.
    EXPECT_EQ(sc.Entry("check1.dat", 2).type, 'D') << c.name;
    EXPECT_DOUBLE_EQ(sc.Header("check1.dat").balance, 460) << c.name;
  }
}

// The type slot is left untouched here, so it takes eight Tabs to reach the group. Unlike a group
// that is too high, 0 brings up the list of groups along with the refusal.
TEST(ChangeEntries, GroupZeroOfACheckShowsTheGroups) {
  Scenario sc;
  AddRegister(sc);
  sc.Type("3{Enter}" + FindKeys{.record = "1"}.Keys() +
          "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab} 0{Enter}");
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(sc.Text(25, 29, 28), kDataError);
  EXPECT_EQ(sc.Text(14, 29, 15), "PURCHASE GROUPS");
  EXPECT_EQ(sc.s.screen().cursor_row(), 8);
  EXPECT_EQ(sc.s.screen().cursor_col(), 73);
}

// The old check has an effect of -40. With an amount of 45 the balance is 460 - 45 + 40 = 455; as
// a deposit it is 460 + 40 + 40 = 540. A deleted entry and a cash purchase have no effect, so both
// give 460 + 40 = 500.
TEST(ChangeEntries, BalanceMovesByTheNewEffectLessTheOld) {
  struct Case {
    const char* name;
    const char* keys;  // on the change form of entry 1, the check of 40.00
    double balance;
    char type;
  } cases[] = {
      {"amount 45", "{Tab}{Tab}{Tab}{Tab}    45.00{Enter}", 455, 'C'},
      {"payee only", "{Tab}{Tab}{Tab}{Tab}{Tab}Baker {Enter}", 460, 'C'},
      {"to a deposit", "D{Enter}", 540, 'D'},
      {"to deleted", "Z{Enter}", 500, 'Z'},
      {"to a cash purchase", "p{Enter}", 500, 'P'},
  };
  for (const Case& c : cases) {
    Scenario sc;
    AddRegister(sc);
    sc.Type("3{Enter}" + FindKeys{.check = "101"}.Keys() + c.keys);
    sc.Run(Destination::kCheckingMenu);
    EXPECT_DOUBLE_EQ(sc.Header("check1.dat").balance, c.balance) << c.name;
    EXPECT_EQ(sc.Entry("check1.dat", 1).type, c.type) << c.name;
  }
}

// "Baker " is typed with a blank to cover all six letters of "Grocer"; the rest of the 25 columns
// is blank already.
TEST(ChangeEntries, UntouchedCheckNumberSurvivesAChangeOfPayee) {
  Scenario sc;
  AddRegister(sc);
  sc.Type("3{Enter}" + FindKeys{.check = "101"}.Keys() + "{Tab}{Tab}{Tab}{Tab}{Tab}Baker {Enter}");
  sc.Run(Destination::kCheckingMenu);
  EntryRecord entry = sc.Entry("check1.dat", 1);
  EXPECT_EQ(entry.check_number, 101);
  EXPECT_EQ(entry.remarks, "Baker                    ");
  EXPECT_EQ(entry.group_number, 1);
  EXPECT_EQ(entry.month, 1);
  EXPECT_EQ(entry.day, 10);
  EXPECT_EQ(entry.year, 85);
  // The header takes the number of the check just stored, not the highest in the file: entry 3
  // still holds 102.
  EXPECT_EQ(LastCheck(sc, "check1.dat"), 101);
}

// Neither value is typed. The change to P alone drops the number 101, sets the verified flag, and
// leaves 0 as the header's last check number.
TEST(ChangeEntries, CashPurchaseGetsCheckNumberZeroAndIsVerified) {
  Scenario sc;
  AddRegister(sc);
  sc.Type("3{Enter}" + FindKeys{.check = "101"}.Keys() + "P{Enter}");
  sc.Run(Destination::kCheckingMenu);
  EntryRecord entry = sc.Entry("check1.dat", 1);
  EXPECT_EQ(entry.check_number, 0);
  EXPECT_EQ(entry.verified_flag, 'Y');
  EXPECT_EQ(LastCheck(sc, "check1.dat"), 0);
}

// A small y is stored as Y, and any other letter tried here as N. The Y typed for the deposit is
// not kept either, as its tax flag is stored as N.
TEST(ChangeEntries, FlagsFollowTheType) {
  struct Case {
    const char* keys;  // on the change form of entry 1, the check
    char tax, verified;
  } cases[] = {
      {"C{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}y{Tab}y{Enter}", 'Y', 'Y'},
      {"C{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}m{Tab}x{Enter}", 'N', 'N'},
      {"D{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}Y{Enter}", 'N', 'N'},
  };
  for (const Case& c : cases) {
    Scenario sc;
    AddRegister(sc);
    sc.Type("3{Enter}" + FindKeys{.record = "1"}.Keys() + c.keys);
    sc.Run(Destination::kCheckingMenu);
    EntryRecord entry = sc.Entry("check1.dat", 1);
    EXPECT_EQ(entry.tax_flag, c.tax) << c.keys;
    EXPECT_EQ(entry.verified_flag, c.verified) << c.keys;
  }
}

// The deleted entry still holds its number 102 and group 2, so the type alone is enough to pass
// the checks. Its old effect was zero, so the balance is 460 - 30 = 430.
TEST(ChangeEntries, DeletedEntryChangedBackToACheck) {
  Scenario sc;
  AddRegister(sc);
  sc.Type("3{Enter}" + FindKeys{.record = "3"}.Keys() + "C{Enter}");
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(sc.Entry("check1.dat", 3).type, 'C');
  EXPECT_DOUBLE_EQ(sc.Header("check1.dat").balance, 430);
}

// The balance goes from 460 to 500 and back to 460. Both sets of keys are queued before the run,
// and the second has no menu choice because the program starts over on the find form after a
// change.
TEST(ChangeEntries, DeleteAndUndeleteThroughTheChangeForm) {
  Scenario sc;
  AddRegister(sc);
  // Deleted: found only by its number now.
  sc.Type("3{Enter}" + FindKeys{.check = "101"}.Keys() + "Z{Enter}");
  sc.Type(FindKeys{.record = "1"}.Keys() + "C{Enter}");
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(sc.Entry("check1.dat", 1).type, 'C');
  EXPECT_DOUBLE_EQ(sc.Header("check1.dat").balance, 460);
}

// Both ways of asking for the list leave the cursor in the type slot and do not count as errors,
// so the notice must be absent.
TEST(ChangeEntries, BlankTypeOrPgDnShowsTheTypeList) {
  for (const char* keys : {" {Enter}", "{PgDn}"}) {
    Scenario sc;
    AddRegister(sc);
    sc.Type("3{Enter}" + FindKeys{.record = "1"}.Keys() + keys);
    sc.Run(Destination::kCheckingMenu);
    EXPECT_EQ(sc.Text(14, 32, 17), "TRANSACTION TYPES") << keys;
    EXPECT_EQ(sc.Text(15, 31, 9), "[C] CHECK") << keys;
    EXPECT_EQ(sc.Text(20, 31, 17), "[Z] DELETE RECORD") << keys;
    EXPECT_EQ(sc.Text(21, 22, 41), "No record may be changed to or from a [U]") << keys;
    EXPECT_EQ(sc.Text(23, 20, 10), std::string(10, ' ')) << keys;  // the hint is gone
    EXPECT_NE(sc.Text(25, 29, 28), kDataError) << keys;
    EXPECT_EQ(sc.s.screen().cursor_row(), 6) << keys;
    EXPECT_EQ(sc.Entry("check1.dat", 1).type, 'C') << keys;
  }
}

// The whole file is compared byte for byte, so a write to the header would be noticed as well as
// one to the entry.
TEST(ChangeEntries, EscOnTheChangeFormStartsOverWithoutSaving) {
  Scenario sc;
  AddRegister(sc);
  std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
  sc.Type("3{Enter}" + FindKeys{.record = "1"}.Keys() + "D{Tab}{Tab}{Tab}{Tab}    99.00{Esc}");
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(sc.Bytes("check1.dat"), before);
  EXPECT_EQ(sc.Text(9, 20, 26), "[ ] Enter Transaction Type");
}

// Two bills: one of account 2 and one of account 3.
void AddBills(Scenario& sc) {
  // The register is set up too, because the tests of bills also check that the account's file and
  // balance are left alone.
  AddRegister(sc);
  AddEntries(sc.File("unpaid.dat"),
             {MakeEntry('U', 2, 1, 85, 75, "Phone", 2), MakeEntry('U', 2, 5, 85, 900, "Rent", 3)});
}

// In a bill the group slot holds the number of the account, 1 to 10. That is why 0 is refused here
// without the list of purchase groups it brings up for a check.
TEST(ChangeEntries, BillsRefuseOtherTypesAndAccountsOutsideOneToTen) {
  struct Case {
    const char* name;
    const char* keys;
    int row, col;
  } cases[] = {
      {"to a check", "C{Enter}", 6, 37},
      {"to deleted", "Z{Enter}", 6, 37},
      {"account 11", "U{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}11{Enter}", 8, 73},
      {"account 0, no list", "U{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab} 0{Enter}", 8, 73},
  };
  for (const Case& c : cases) {
    Scenario sc;
    AddBills(sc);
    std::vector<std::uint8_t> before = sc.Bytes("unpaid.dat");
    sc.Type("3{Enter}" + FindKeys{.type = "U", .record = "1"}.Keys() + c.keys);
    sc.Run(Destination::kCheckingMenu);
    EXPECT_EQ(sc.Text(25, 29, 28), kDataError) << c.name;
    EXPECT_EQ(sc.s.screen().cursor_row(), c.row) << c.name;
    EXPECT_EQ(sc.s.screen().cursor_col(), c.col) << c.name;
    EXPECT_FALSE(sc.Shows("PURCHASE GROUPS")) << c.name;
    EXPECT_EQ(sc.Bytes("unpaid.dat"), before) << c.name;
  }
}

TEST(ChangeEntries, ChangedBillGoesBackToItsRecordAndTheCheckFileReturns) {
  Scenario sc;
  AddBills(sc);
  std::vector<std::uint8_t> check_file = sc.Bytes("check1.dat");
  // Account 7, monthly.
  sc.Type("3{Enter}" + FindKeys{.type = "U", .record = "2"}.Keys() +
          "U{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}m 7{Enter}");
  sc.Run(Destination::kCheckingMenu);
  EntryRecord bill = sc.Entry("unpaid.dat", 2);
  EXPECT_EQ(bill.type, 'U');
  EXPECT_EQ(bill.group_number, 7);
  EXPECT_EQ(bill.tax_flag, 'M');
  EXPECT_EQ(bill.check_number, 0);  // the slot showed " N/A"
  EXPECT_EQ(bill.amount, 900);
  // The bills' header carries the account's values; only NextRecord is its own.
  AccountHeader header = sc.Header("unpaid.dat");
  // Two bills fill records 2 and 3, so the next is 4, where the check file has 5.
  EXPECT_EQ(header.next_record, 4);
  EXPECT_DOUBLE_EQ(header.balance, 460);
  EXPECT_EQ(sc.Bytes("check1.dat"), check_file);
  EXPECT_EQ(sc.s.files.slot2_name(), "check1.dat");
  // A 5 here shows that the header in memory is the check file's again and not the one just
  // written for the bills, which has 4.
  EXPECT_EQ(sc.s.files.header.next_record, 5);
}

// Only the type and the balance may change. The amount, remarks and tax flag stay in the record,
// which is what lets a deleted entry be changed back later. N and Esc both leave everything as it
// was.
TEST(DeleteEntries, AsksThenMarksTheEntryDeletedAndTakesOutItsEffect) {
  struct Case {
    FindKeys find;
    const char* answer;
    int entry;
    char type;
    double balance;
  } cases[] = {
      {{.record = "1"}, "y{Enter}", 1, 'Z', 500},               // a check is added back
      {{.type = "D", .record = "2"}, "Y{Enter}", 2, 'Z', 360},  // a deposit is taken off
      {{.record = "3"}, "y{Enter}", 3, 'Z', 460},               // already deleted: no effect
      {{.record = "1"}, "n{Enter}", 1, 'C', 460},
      {{.record = "1"}, "{Esc}", 1, 'C', 460},
  };
  for (const Case& c : cases) {
    Scenario sc;
    AddRegister(sc);
    EntryRecord before = sc.Entry("check1.dat", c.entry);
    // The full keys serve as the label of a failure, since several cases share the same answer and
    // the same entry.
    const std::string keys = "4{Enter}" + c.find.Keys() + c.answer;
    sc.Type(keys);
    sc.Run(Destination::kCheckingMenu);
    EntryRecord after = sc.Entry("check1.dat", c.entry);
    EXPECT_EQ(after.type, c.type) << keys;
    EXPECT_EQ(after.amount, before.amount) << keys;
    EXPECT_EQ(after.remarks, before.remarks) << keys;
    EXPECT_EQ(after.tax_flag, before.tax_flag) << keys;
    EXPECT_DOUBLE_EQ(sc.Header("check1.dat").balance, c.balance) << keys;
    // Started over on a fresh find form.
    EXPECT_EQ(sc.Text(9, 20, 26), "[ ] Enter Transaction Type") << keys;
  }
}

// No answer is typed, so the program is still waiting at the question. The line covers columns 15
// to 70 and ends in "[ ]", which puts the answer slot at column 69.
TEST(DeleteEntries, AsksUnderTheHighlightedTitle) {
  Scenario sc;
  AddRegister(sc);
  sc.Type("4{Enter}" + FindKeys{.record = "1"}.Keys());
  sc.Run(Destination::kCheckingMenu);
  EXPECT_EQ(sc.Text(4, 20, 45), " CHECKING ACCOUNT TRANSACTION DELETE PROGRAM ");
  EXPECT_EQ(sc.At(4, 20).fg, 0);
  EXPECT_EQ(sc.At(4, 20).bg, 15);
  EXPECT_EQ(sc.Text(11, 15, 56), "This record will be deleted.  Are you sure (Y or N)? [ ]");
  EXPECT_EQ(sc.s.screen().cursor_col(), 69);
  EXPECT_EQ(sc.Text(9, 13, 6), "Grocer");
}

// A bill has not been paid from the account, so deleting it leaves the balance at 460.
TEST(DeleteEntries, DeletedBillKeepsItsDueDate) {
  Scenario sc;
  AddBills(sc);
  sc.Type("4{Enter}" + FindKeys{.type = "U", .record = "1"}.Keys() + "y{Enter}");
  sc.Run(Destination::kCheckingMenu);
  EntryRecord bill = sc.Entry("unpaid.dat", 1);
  EXPECT_EQ(bill.type, 'Z');
  EXPECT_EQ(bill.month, 2);
  EXPECT_EQ(bill.day, 1);
  EXPECT_EQ(bill.year, 85);
  EXPECT_DOUBLE_EQ(sc.Header("check1.dat").balance, 460);
}

}  // namespace
}  // namespace tw::test
