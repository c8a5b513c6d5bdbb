// Saving entries: the records and headers written, the balance, bills in the
// unpaid-bills file, Save/Duplicate, and files that were never started.

#include <gtest/gtest.h>

#include "checking/EntryKeys.h"

namespace tw::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Records are 46 bytes long and numbered from 1, so record 2 is bytes 46 to 91. A file too short
// to hold the whole record gives an empty result instead of a read past its end, which a size
// check in the test can then report.
Bytes Record(const Scenario& sc, const std::string& file, int record) {
  Bytes all = sc.Bytes(file);
  const std::size_t from = static_cast<std::size_t>(record - 1) * 46;
  if (all.size() < from + 46) return {};
  return Bytes(all.begin() + from, all.begin() + from + 46);
}

Bytes Text(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

// There is no bounds check here: from + length must not exceed the size of bytes.
Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t length) {
  return Bytes(bytes.begin() + from, bytes.begin() + from + length);
}

TEST(EntrySave, FirstCheckOfAFreshAccountGoesToRecordTwo) {
  Scenario sc;
  StartWithGroups(sc);
  TypeIntoEntry(
      sc, Type("C") +
              FullForm{.check = "1", .to = "City Water", .amount = "30", .flag = "y", .group = "2"}
                  .Keys());
  // Record 1 is the header, so the first entry of a started file lands in record 2. The size is
  // asserted, not just expected, because the lines below index into the bytes.
  const Bytes entry = Record(sc, "check1.dat", 2);
  ASSERT_EQ(entry.size(), 46u);
  EXPECT_EQ(entry[0], 'C');
  EXPECT_EQ(Slice(entry, 1, 6), (Bytes{1, 0, 15, 0, 85, 0}));             // 1/15/85
  EXPECT_EQ(entry[7], 'Y');                                               // tax deductible
  EXPECT_EQ(entry[8], 'N');                                               // not verified
  EXPECT_EQ(Slice(entry, 9, 4), (Bytes{1, 0, 2, 0}));                     // check 1, group 2
  // The last byte is a power of two offset by 128; the byte before it holds the sign bit and the
  // leading fraction bits, with the top fraction bit implied. So 0x85 gives 32, 0x70 gives 0.9375,
  // and 0.9375 * 32 is 30.
  EXPECT_EQ(Slice(entry, 13, 8), (Bytes{0, 0, 0, 0, 0, 0, 0x70, 0x85}));  // 30.0
  EXPECT_EQ(Slice(entry, 21, 25), Text("City Water               "));

  const Bytes header = Record(sc, "check1.dat", 1);
  // Numbers are stored low byte first. NextRecord names the record the next save will fill, so it
  // is 3 once record 2 is taken.
  EXPECT_EQ(Slice(header, 1, 4), (Bytes{3, 0, 1, 0}));  // NextRecord 3, last check 1
  EXPECT_EQ(Slice(header, 9, 2), (Bytes{0x16, 0x01}));  // the marker 278
  // The same bytes as the 30.0 in the entry but with the sign bit set, which turns 0x70 into 0xF0.
  // The balance sits at offset 21 of the header, while an entry keeps its amount at offset 13.
  EXPECT_EQ(Slice(header, 21, 8), (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x85}));  // -30.0
  // Blanks fill the header to its full length: 29 + 17 = 46.
  EXPECT_EQ(Slice(header, 29, 17), Text(std::string(17, ' ')));
  EXPECT_EQ(sc.Bytes("check1.dat").size(), 2u * 46);
  // The next form: the new balance and check number 2, the slots empty.
  EXPECT_EQ(sc.Text(12, 47, 11), "$    -30.00");
  // The number proposed is the header's last check number plus one.
  EXPECT_EQ(sc.Text(6, 54, 4), "   2");
  EXPECT_EQ(sc.Text(8, 33, 25), std::string(25, ' '));
}

TEST(EntrySave, DepositThenCheckLeavesTheDifference) {
  Scenario sc;
  StartWithGroups(sc);
  // Both entries are typed in one run, so the check starts from the balance that the deposit's
  // save left behind: 100 - 30 = 70.
  TypeIntoEntry(sc, Type("D") + ShortForm{.to = "Salary", .amount = "100"}.Keys() + Type("C") +
                        FullForm{.check = "1", .amount = "30.00"}.Keys());
  const Bytes header = Record(sc, "check1.dat", 1);
  EXPECT_EQ(Slice(header, 1, 2), (Bytes{4, 0}));
  // 0x87 stands for 128 and 0x0C for a fraction of 0.546875, and 128 * 0.546875 is 70.
  EXPECT_EQ(Slice(header, 21, 8), (Bytes{0, 0, 0, 0, 0, 0, 0x0C, 0x87}));  // 70.0
  EXPECT_EQ(sc.Text(12, 47, 11), "$     70.00");

  // Entry() counts entries, not records, so entry 1 is record 2 of the file.
  const EntryRecord deposit = sc.Entry("check1.dat", 1);
  EXPECT_EQ(deposit.type, 'D');
  EXPECT_EQ(deposit.amount, 100.0);
  // The short form has no slot for the flag or the group, so these two fields are saved as a blank
  // and 0.
  EXPECT_EQ(deposit.tax_flag, ' ');
  EXPECT_EQ(deposit.verified_flag, 'N');
  EXPECT_EQ(deposit.group_number, 0);
  EXPECT_EQ(deposit.remarks, Slot("Salary", 25));
  EXPECT_EQ(sc.Entry("check1.dat", 2).type, 'C');
}

TEST(EntrySave, EachTypeMovesTheBalanceItsWay) {
  // Starting from 100 with an amount of 12.5, deposits and interest give 112.5, checks and
  // withdrawals 87.5. A cash purchase leaves the balance alone and is saved as already verified.
  // The amounts are exact in binary, so they can be compared with plain equality.
  struct Case {
    const char* type;
    double balance;
    char verified;
  } cases[] = {
      {"D", 112.5, 'N'}, {"I", 112.5, 'N'}, {"C", 87.5, 'N'}, {"W", 87.5, 'N'}, {"P", 100, 'Y'}};
  for (const Case& c : cases) {
    Scenario sc;
    StartWithGroups(sc);
    // No entries, a balance of 100 and a last check number of 41, so the number 42 typed below can
    // be told from the one carried over.
    AddEntries(sc.File("check1.dat"), {}, 100, 41);
    // Deposits and interest get the short form. Typing the full form's keys there would put them
    // in the wrong slots.
    const bool brief = c.type[0] == 'D' || c.type[0] == 'I';
    TypeIntoEntry(sc, Type(c.type) + (brief ? ShortForm{.amount = "12.5"}.Keys()
                                            : FullForm{.check = "42", .amount = "12.5"}.Keys()));
    std::int16_t last_check = 0;
    EXPECT_EQ(sc.Header("check1.dat", &last_check).balance, c.balance) << c.type;
    const EntryRecord saved = sc.Entry("check1.dat", 1);
    EXPECT_EQ(saved.type, c.type[0]);
    EXPECT_EQ(saved.amount, 12.5) << c.type;
    EXPECT_EQ(saved.verified_flag, c.verified) << c.type;
    // Only a check takes the number typed; the others keep the last one.
    EXPECT_EQ(saved.check_number, c.type[0] == 'C' ? 42 : 41) << c.type;
    EXPECT_EQ(last_check, saved.check_number) << c.type;
  }
}

TEST(EntrySave, TheFlagSlotByType) {
  // M is kept only for a bill; on a check or a withdrawal it is saved as N. Lower case is stored
  // as upper case, and a letter the slot does not know, such as x, becomes N.
  struct Case {
    const char* type;
    const char* flag;
    char saved;
  } cases[] = {{"C", "M", 'N'}, {"C", "y", 'Y'}, {"C", "x", 'N'}, {"P", "Y", 'Y'}, {"U", "M", 'M'},
               {"U", "m", 'M'}, {"U", "Y", 'Y'}, {"U", "N", 'N'}, {"W", "m", 'N'}};
  for (const Case& c : cases) {
    Scenario sc;
    StartWithGroups(sc);
    TypeIntoEntry(sc, Type(c.type) + FullForm{.check = "5", .flag = c.flag}.Keys());
    // Bills are saved in their own file, so the entry has to be read from there.
    const std::string file = c.type[0] == 'U' ? "unpaid.dat" : "check1.dat";
    EXPECT_EQ(sc.Entry(file, 1).tax_flag, c.saved) << c.type << c.flag;
  }
}

TEST(EntrySave, UnpaidBillGoesToTheUnpaidFileWithItsAccount) {
  Scenario sc;
  StartWithGroups(sc);
  AddNames(sc.File("GROUP3.dat"), {"Rent"});
  // The account starts with one deposit, a balance of 500 and last check number 7. These values
  // must turn up in the unpaid file's header and on the next form.
  AddEntries(sc.File("check3.dat"), {MakeEntry('D', 1, 1, 85, 500, "Opening")}, 500, 7);
  // Taken before the run, to show that saving a bill changes no byte of the check file.
  const Bytes check_file = sc.Bytes("check3.dat");
  // The account must be chosen before the keys run, since the scenario starts directly at the
  // checking menu.
  sc.s.files.SetAccountFiles(3);
  TypeIntoEntry(
      sc,
      Type("U") + FullForm{.month = "2", .day = "1", .to = "Landlord", .amount = "450", .flag = "M"}
                      .Keys());

  const EntryRecord bill = sc.Entry("unpaid.dat", 1);
  EXPECT_EQ(bill.type, 'U');
  // For a bill the group field holds the account number, here 3, and not the group 1 that the
  // form's keys contain.
  EXPECT_EQ(bill.group_number, 3);
  EXPECT_EQ(bill.tax_flag, 'M');
  EXPECT_EQ(bill.month, 2);
  EXPECT_EQ(bill.amount, 450.0);
  // A bill takes no check number of its own; it carries the account's last one.
  EXPECT_EQ(bill.check_number, 7);
  EXPECT_EQ(bill.remarks, Slot("Landlord", 25));
  std::int16_t last_check = 0;
  const AccountHeader unpaid = sc.Header("unpaid.dat", &last_check);
  EXPECT_EQ(unpaid.next_record, 3);
  // The unpaid file's header carries the account's values, the balance unchanged.
  EXPECT_EQ(unpaid.balance, 500.0);
  EXPECT_EQ(sc.Bytes("check3.dat"), check_file);
  // The next form is on the check file again.
  EXPECT_EQ(sc.s.files.slot2_name(), "check3.dat");
  EXPECT_EQ(sc.Text(12, 47, 11), "$    500.00");
  EXPECT_EQ(sc.Text(6, 54, 4), "   8");
  // The bill's wording of this label is gone again, because the next form starts without a type.
  EXPECT_EQ(sc.Text(10, 28, 23), "Tax Deductible (Y or N)");
}

TEST(EntrySave, SaveDuplicateProposesTheNextNumberAndKeepsTheSlots) {
  Scenario sc;
  StartWithGroups(sc);
  AddEntries(sc.File("check1.dat"), {}, 1000, 100);
  // Action 2 saves the entry and leaves its values in the slots for another one like it; only the
  // check number moves on.
  const std::string first =
      Type("C") +
      FullForm{.check = "101", .to = "Phone Co", .amount = "45.5", .action = "2"}.Keys();
  TypeIntoEntry(sc, first);
  EXPECT_EQ(sc.Entry("check1.dat", 1).check_number, 101);
  EXPECT_EQ(sc.Text(6, 54, 4), " 102");
  EXPECT_EQ(sc.Text(6, 20, 1), "C");
  EXPECT_EQ(sc.Text(7, 50, 8), "01/15/85");
  EXPECT_EQ(sc.Text(8, 33, 8), "Phone Co");
  EXPECT_EQ(sc.Text(9, 49, 4), "45.5");
  EXPECT_EQ(sc.Text(12, 47, 11), "$    954.50");

  // Enter at the type and on the form saves a second check, number 102.
  Scenario again;
  StartWithGroups(again);
  AddEntries(again.File("check1.dat"), {}, 1000, 100);
  // The first Enter accepts the C still in the type slot, the second accepts the whole form as it
  // stands.
  TypeIntoEntry(again, first + "{Enter}{Enter}");
  const EntryRecord second = again.Entry("check1.dat", 2);
  EXPECT_EQ(second.type, 'C');
  EXPECT_EQ(second.check_number, 102);
  EXPECT_EQ(second.month, 1);
  EXPECT_EQ(second.day, 15);
  EXPECT_EQ(second.year, 85);
  EXPECT_EQ(second.amount, 45.5);
  EXPECT_EQ(second.remarks, Slot("Phone Co", 25));
  std::int16_t last_check = 0;
  EXPECT_EQ(again.Header("check1.dat", &last_check).next_record, 4);
  EXPECT_EQ(last_check, 102);
  // Both checks count: 1000 - 2 * 45.5 = 909.
  EXPECT_EQ(again.Header("check1.dat").balance, 909.0);
}

TEST(EntrySave, SaveDuplicateReprintsTheBalanceInNormalColours) {
  Scenario sc;
  StartWithGroups(sc);
  // Balance 50, last check number 0 and minimum balance 100, so the account is below its minimum
  // both before and after the check.
  AddEntries(sc.File("check1.dat"), {}, 50, 0, 100);
  TypeIntoEntry(sc, Type("C") + FullForm{.check = "1", .amount = "10", .action = "2"}.Keys());
  EXPECT_EQ(sc.Text(12, 47, 11), "$     40.00");
  // Column 50 lies inside the balance. Its background is normal here although 40 is below the
  // minimum of 100, because the form is not drawn again.
  EXPECT_EQ(sc.At(12, 50).bg, 0);
  // Save Data draws the form again and compares afresh.
  Scenario saved;
  StartWithGroups(saved);
  AddEntries(saved.File("check1.dat"), {}, 50, 0, 100);
  TypeIntoEntry(saved, Type("C") + FullForm{.check = "1", .amount = "10"}.Keys());
  EXPECT_EQ(saved.At(12, 50).bg, 15);
}

TEST(EntrySave, ThreeEntriesFillRecordsTwoToFour) {
  Scenario sc;
  StartWithGroups(sc);
  // The deposit adds 100, the purchase leaves the balance as it is and the withdrawal takes 30,
  // which gives the 70 expected below.
  TypeIntoEntry(sc, Type("D") + ShortForm{}.Keys() + Type("P") + FullForm{}.Keys() + Type("W") +
                        FullForm{}.Keys());
  EXPECT_EQ(NextRecord(sc, "check1.dat"), 5);
  EXPECT_EQ(sc.Entry("check1.dat", 1).type, 'D');
  EXPECT_EQ(sc.Entry("check1.dat", 2).type, 'P');
  EXPECT_EQ(sc.Entry("check1.dat", 3).type, 'W');
  EXPECT_EQ(sc.Header("check1.dat").balance, 70.0);
}

TEST(EntrySave, FilesNeverStartedRefuseTheSave) {
  // Start-up creates the files empty: their headers read NextRecord 0.
  Scenario sc;
  SkipBanner(sc);
  // This run begins at program start, so the keys go through the main menu first; the shared
  // helper would begin at the checking menu.
  sc.Type("1{Enter}1{Enter}" + Type("D") + ShortForm{}.Keys());
  sc.Run();
  EXPECT_TRUE(sc.Shows("START DATA FILES/BAD RECORD"));
  EXPECT_EQ(sc.Text(11, 30, 25), "PRESS ANY KEY TO CONTINUE");
  EXPECT_TRUE(sc.Bytes("check1.dat").empty());
  // A key leads to the main menu.
  Scenario after;
  SkipBanner(after);
  after.Type("1{Enter}1{Enter}" + Type("D") + ShortForm{}.Keys() + "x");
  after.Run();
  EXPECT_TRUE(after.Shows("MAIN MENU"));
  EXPECT_TRUE(after.Bytes("check1.dat").empty());
}

TEST(EntrySave, AHeaderCountingPastTheEndOfTheFileRefusesTheSave) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  AddEntries(sc.File("check1.dat"), {MakeEntry('D', 1, 2, 85, 100)}, 100);
  // The header says 5000 entries; the file holds one.
  std::vector<std::uint8_t> header = sc.Bytes("check1.dat");
  // Keeps just the header record, which is changed and written back over record 1.
  header.resize(46);
  // 0x88 and 0x13, low byte first, make 0x1388, which is 5000. The file has only two records, so a
  // save at that position would leave a gap.
  header[1] = 0x88;
  header[2] = 0x13;
  WriteRecord(sc.File("check1.dat"), 1, header);
  // Taken after the header was changed, so the comparison at the end covers the refused save
  // alone.
  const Bytes before = sc.Bytes("check1.dat");
  std::ofstream(sc.File("CHAIN.tw"), std::ios::binary) << "\r\n";
  sc.Type("1{Enter}1{Enter}" + Type("D") + ShortForm{}.Keys());
  sc.Run();
  EXPECT_EQ(sc.Text(9, 30, 27), "START DATA FILES/BAD RECORD");
  EXPECT_EQ(sc.Bytes("check1.dat"), before);
}

}  // namespace
}  // namespace tw::test
