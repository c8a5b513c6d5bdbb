// Sorting the investment and check files by date and packing the unpaid
// bills, from the utilities menu: the order, the dropped deleted entries,
// the header the new file carries, the screens, and where each ends.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "utilities/Pack.h"
#include "utilities/SortFixture.h"
#include "utilities/Utilities.h"

namespace tw::test {
namespace {

// Fixes the two arguments these tests never vary, 10 and 1, so entries differ in type, date,
// remark and check number; the check number is 0 unless a test gives one.
EntryRecord Dated(char type, int month, int day, int year, const std::string& remarks,
                  int check = 0) {
  return MakeEntry(type, month, day, year, 10, remarks, 1, check);
}

// Tells a replaced file from an untouched one where the bytes alone cannot: a new file renamed
// over the old name brings its own inode, even if the contents are equal.
ino_t InodeOf(const Scenario& sc, const std::string& file) {
  struct stat info {};
  stat(sc.File(file).c_str(), &info);
  return info.st_ino;
}

TEST(SortFile, DatesOutOfOrderComeOutInOrderUnderTheSameCount) {
  Scenario sc;
  SortThrough(sc, "INVEST.DAT",
              {Dated('P', 3, 5, 85, "march"), Dated('P', 1, 2, 85, "january"),
               Dated('S', 2, 9, 85, "february")},
              "1");
  sc.Run();
  EXPECT_EQ(RemarksOf(sc, "INVEST.DAT"),
            (std::vector<std::string>{"january", "february", "march"}));
  // The header is record 1 and the three entries are records 2 to 4, so the next free record is 5
  // while the file holds 4 records.
  EXPECT_EQ(sc.Header("INVEST.DAT").next_record, 5);
  EXPECT_EQ(RecordsOf(sc, "INVEST.DAT").size(), 4u);
  EXPECT_FALSE(sc.dir.Names().contains("SORT.DAT"));
  EXPECT_TRUE(ShowsUtilitiesMenu(sc));
}

// Entries with equal keys must come out in their stored order. The four May entries are stored in
// the order S, F, P, R, which is not alphabetical, so ordering by type would show; the June entry
// in front makes a sort necessary at all.
TEST(SortFile, EntriesOfOneDayKeepTheirOrderInTheInvestmentFile) {
  Scenario sc;
  // Whatever the type: the investment file's key is the date alone.
  SortThrough(sc, "INVEST.DAT",
              {Dated('S', 6, 1, 90, "june"), Dated('S', 5, 1, 90, "may sale"),
               Dated('F', 5, 1, 90, "may fee"), Dated('P', 5, 1, 90, "may purchase"),
               Dated('R', 5, 1, 90, "may rollover")},
              "1");
  sc.Run();
  EXPECT_EQ(
      RemarksOf(sc, "INVEST.DAT"),
      (std::vector<std::string>{"may sale", "may fee", "may purchase", "may rollover", "june"}));
}

TEST(SortFile, ADeletedEntryIsDroppedAndTheCountLowered) {
  Scenario sc;
  // The dates already ascend, so it is the deleted entry alone that makes the sort rewrite the
  // file.
  std::vector<EntryRecord> entries = {Dated('D', 1, 1, 85, "first"), Dated('Z', 1, 2, 85, "gone"),
                                      Dated('C', 1, 3, 85, "third", 7)};
  SortThrough(sc, "check1.dat", entries, "2");
  sc.Run();
  EXPECT_EQ(RemarksOf(sc, "check1.dat"), (std::vector<std::string>{"first", "third"}));
  // Three entries gave a next record of 5; the two that are kept give 4.
  EXPECT_EQ(sc.Header("check1.dat").next_record, 4);
  // The kept entries are the old records, byte for byte.
  std::vector<std::string> records = RecordsOf(sc, "check1.dat");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1], RecordText(entries[0]));
  EXPECT_EQ(records[2], RecordText(entries[2]));
}

// The entries are stored in exactly the reverse of the expected order, so each pair has to change
// places. Check 9999 of the day before shows that the largest four-digit number still leaves a
// check within its own day, ahead of the next day's cash.
TEST(SortFile, ACheckFileDayRunsCashDepositsInterestWithdrawalsThenChecksByNumber) {
  Scenario sc;
  SortThrough(sc, "check1.dat",
              {Dated('C', 4, 2, 86, "check 15", 15), Dated('C', 4, 2, 86, "check 12", 12),
               Dated('W', 4, 2, 86, "withdrawal"), Dated('I', 4, 2, 86, "interest"),
               Dated('D', 4, 2, 86, "deposit"), Dated('P', 4, 2, 86, "cash"),
               Dated('C', 4, 1, 86, "day before", 9999)},
              "2");
  sc.Run();
  EXPECT_EQ(RemarksOf(sc, "check1.dat"),
            (std::vector<std::string>{"day before", "cash", "deposit", "interest", "withdrawal",
                                      "check 12", "check 15"}));
}

// A check number moves the key by one ten-thousandth of a day per unit. Check 20000 on 3/1
// therefore lands two days on, at 3/3, behind the cash of 3/2, while -5 falls just short of 3/2.
// Check 10000 and the cash tie, and the one stored first stays first.
TEST(SortFile, CheckNumbersBeyondTheDayMoveTheCheckAsTheKeySays) {
  Scenario sc;
  // Check 10000 on 3/1 has the key of 3/2, and ties with the purchase
  // stored after it; check -5 on 3/2 goes before everything of that day.
  SortThrough(sc, "check1.dat",
              {Dated('C', 3, 1, 86, "check 10000", 10000), Dated('P', 3, 2, 86, "cash 3/2"),
               Dated('C', 3, 2, 86, "check -5", -5), Dated('C', 3, 1, 86, "check 20000", 20000)},
              "2");
  sc.Run();
  EXPECT_EQ(RemarksOf(sc, "check1.dat"),
            (std::vector<std::string>{"check -5", "check 10000", "cash 3/2", "check 20000"}));
}

// The header must be carried over from the old file and not worked out again from the entries. Its
// last check, 57, matches neither entry (40 and 12), so a value taken from the entries would be
// noticed.
TEST(SortFile, TheCheckFileKeepsItsHeadersOwnValues) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  // The last entry read carries check 12; the header's last check is 57.
  AddEntries(sc.File("check1.dat"),
             {Dated('C', 5, 5, 85, "later", 40), Dated('C', 5, 1, 85, "earlier", 12)}, 321.45, 57,
             150);
  // Rewrites record 1 with a balancing date in it: the file's bytes are cut to the 46 of the
  // header, and the eight characters of the date go in at offset 13. The lambda is called on the
  // spot, so the other header bytes stay as AddEntries left them.
  WriteRecord(sc.File("check1.dat"), 1, [&] {
    std::vector<std::uint8_t> header = sc.Bytes("check1.dat");
    header.resize(46);
    std::string date = "03-15-86";
    std::copy(date.begin(), date.end(), header.begin() + 13);
    return header;
  }());
  OpenUtilities(sc);
  sc.Type("2{Enter}");
  sc.Run();
  std::int16_t last_check = 0;
  AccountHeader header = sc.Header("check1.dat", &last_check);
  EXPECT_EQ(RemarksOf(sc, "check1.dat"), (std::vector<std::string>{"earlier", "later"}));
  EXPECT_EQ(last_check, 57);
  EXPECT_EQ(header.minimum_balance, 150);
  EXPECT_EQ(header.date_last_balanced, "03-15-86");
  EXPECT_DOUBLE_EQ(header.balance, 321.45);
  EXPECT_EQ(header.next_record, 4);
  // 278 is 0x0116 and is stored low byte first, so byte 9 holds 0x16.
  EXPECT_EQ(sc.Bytes("check1.dat")[9], 0x16);  // the marker, 278
}

// The settings line names drive B: and account 3, so menu choice 2 has to sort check3.dat in the
// floppy directory, not check1.dat in the main one.
TEST(SortFile, TheActiveAccountsCheckFileOnTheDataDriveIsSorted) {
  Scenario sc({{'B', "floppy"}});
  StartDataFiles(sc.dir / "floppy");
  AddEntries(sc.dir / "floppy" / "check3.dat",
             {Dated('D', 2, 1, 85, "second"), Dated('D', 1, 1, 85, "first")});
  WriteTextFile(sc.File("config.tw"), "B:,3,7,0,0,7,15,0,15\r\n");
  OpenUtilities(sc, "B:");
  sc.Type("2{Enter}");
  sc.Run();
  EXPECT_EQ(RemarksOf(sc, "floppy/check3.dat"), (std::vector<std::string>{"first", "second"}));
  std::set<std::string> on_b;
  // Lists the floppy directory itself, because the work file has to be looked for beside the data
  // file that was sorted.
  for (const auto& entry : std::filesystem::directory_iterator(sc.dir / "floppy"))
    on_b.insert(entry.path().filename().string());
  EXPECT_FALSE(on_b.contains("SORT.DAT"));
}

// ----- The screens: the sort is called as the menu calls it, and the page
// is looked at before the menu comes back.

void AtTheUtilitiesMenu(Scenario& sc, const std::string& file,
                        const std::vector<EntryRecord>& entries) {
  StartDataFiles(sc.dir.path());
  AddEntries(sc.File(file), entries);
  OpenUtilities(sc);
  // Uses up the typed keys and stops at the menu, so that the test can then call a sort or pack
  // directly and look at the screen it leaves.
  sc.Run();
  // A failed ASSERT returns from this helper alone; the calling test still goes on.
  ASSERT_TRUE(ShowsUtilitiesMenu(sc));
}

TEST(SortScreens, ASortShowsItsStepsAndFinished) {
  Scenario sc;
  AtTheUtilitiesMenu(sc, "check1.dat", {Dated('D', 2, 1, 85, "b"), Dated('D', 1, 1, 85, "a")});
  EXPECT_EQ(SortCheckFile(sc.s), Destination::kUtilitiesMenu);
  EXPECT_EQ(sc.Text(8, 30, 12), "READING FILE");
  EXPECT_EQ(sc.Text(9, 30, 22), "CREATING NEW DATA FILE");
  EXPECT_EQ(sc.Text(10, 30, 8), "FINISHED");
  EXPECT_EQ(sc.Row(2).find("Tallywix"), std::string::npos);  // no frame: the screen was cleared
  // Empty names in both slots show that the sort leaves no file open behind it.
  EXPECT_EQ(sc.s.files.slot1_name(), "");
  EXPECT_EQ(sc.s.files.slot2_name(), "");
}

// Equal bytes would also result from rewriting the file in the same order, so the inode is
// compared too. The sort.dat planted beforehand must go even though no new file is made.
TEST(SortScreens, AFileInOrderNeedsNoSortAndIsLeftAsItWas) {
  Scenario sc;
  sc.dir.Write("sort.dat", "left by an earlier sort");
  AtTheUtilitiesMenu(sc, "INVEST.DAT", {Dated('P', 1, 1, 85, "a"), Dated('P', 1, 2, 85, "b")});
  const std::vector<std::uint8_t> before = sc.Bytes("INVEST.DAT");
  const ino_t inode = InodeOf(sc, "INVEST.DAT");
  EXPECT_EQ(SortInvestFile(sc.s), Destination::kUtilitiesMenu);
  EXPECT_EQ(sc.Text(8, 30, 12), "READING FILE");
  // The message is 17 characters long; the 5 blanks after it fill the 22 columns of "CREATING NEW
  // DATA FILE", so no part of that longer message can be showing.
  EXPECT_EQ(sc.Text(9, 30, 17) + sc.Text(9, 47, 5), "NO SORT NECESSARY     ");
  EXPECT_EQ(sc.Text(10, 30, 8), "FINISHED");
  EXPECT_EQ(sc.Bytes("INVEST.DAT"), before);
  EXPECT_EQ(InodeOf(sc, "INVEST.DAT"), inode);
  EXPECT_FALSE(sc.dir.Names().contains("SORT.DAT"));
  EXPECT_FALSE(sc.dir.Names().contains("sort.dat"));
}

// Fewer than two entries cannot be out of order, so the sort returns before it clears the screen.
// That is why the menu is still showing here, unlike after the other direct calls.
TEST(SortScreens, OneEntryOrNoneIsLeftAloneWithoutAScreen) {
  for (int entries : {0, 1}) {
    Scenario sc;
    std::vector<EntryRecord> list(entries, Dated('C', 9, 9, 89, "only", 3));
    AtTheUtilitiesMenu(sc, "check1.dat", list);
    const std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
    EXPECT_EQ(SortCheckFile(sc.s), Destination::kUtilitiesMenu);
    EXPECT_TRUE(ShowsUtilitiesMenu(sc)) << entries;
    EXPECT_EQ(sc.Bytes("check1.dat"), before) << entries;
    EXPECT_FALSE(sc.dir.Names().contains("SORT.DAT")) << entries;
  }
}

// ----- The pack.

TEST(Pack, RewritesTheBillsFileEvenInOrder) {
  Scenario sc;
  AtTheUtilitiesMenu(sc, "unpaid.dat",
                     {Dated('U', 1, 5, 85, "rent"), Dated('U', 2, 5, 85, "phone")});
  // The two bills are already in date order with none deleted; a sort would leave such a file
  // alone, but the pack rewrites it.
  const std::vector<std::string> before = RecordsOf(sc, "unpaid.dat");
  const ino_t inode = InodeOf(sc, "unpaid.dat");
  // Set by hand because the direct call bypasses the menu choice; the pack picks the destination
  // it returns by this flag.
  sc.s.started_from_utilities = true;
  EXPECT_EQ(PackUnpaidBills(sc.s), Destination::kUtilitiesMenu);
  EXPECT_EQ(sc.Text(9, 30, 22), "CREATING NEW DATA FILE");
  EXPECT_NE(InodeOf(sc, "unpaid.dat"), inode);  // a new file took the name
  std::vector<std::string> after = RecordsOf(sc, "unpaid.dat");
  ASSERT_EQ(after.size(), 3u);
  // Index 0 is the header, so the bills are compared from index 1.
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_EQ(sc.dir.Names().count("unpaid.dat"), 1u);
}

// Bills are dropped for their type Z whatever their date: one is dated later than all the others,
// one falls between the two that are kept. Four bills become two, so the next record goes from 6
// to 4.
TEST(Pack, DropsPaidBillsAndOrdersByDueDate) {
  Scenario sc;
  SortThrough(sc, "unpaid.dat",
              {Dated('U', 3, 1, 85, "march"), Dated('Z', 1, 1, 99, "paid"),
               Dated('U', 1, 9, 85, "january"), Dated('Z', 2, 1, 85, "deleted")},
              "3");
  sc.Run();
  EXPECT_EQ(RemarksOf(sc, "unpaid.dat"), (std::vector<std::string>{"january", "march"}));
  EXPECT_EQ(sc.Header("unpaid.dat").next_record, 4);
  EXPECT_TRUE(ShowsUtilitiesMenu(sc));
}

TEST(Pack, ClearsTheDueBillsNoticeAndEndsWhereItWasStarted) {
  // Started from pay bills (the flag cleared) it ends in the checking
  // menu; from the utilities menu in the utilities menu. The notice goes
  // also when the file is too short to rewrite.
  for (int bills : {0, 1, 3}) {
    for (bool from_utilities : {true, false}) {
      Scenario sc;
      AtTheUtilitiesMenu(sc, "unpaid.dat",
                         std::vector<EntryRecord>(bills, Dated('U', 1, 1, 85, "due")));
      // Planted here, so that an empty notice after the call can be put down to the pack.
      sc.s.menu.notice = "You have unpaid bills to pay ";
      sc.s.started_from_utilities = from_utilities;
      EXPECT_EQ(PackUnpaidBills(sc.s),
                from_utilities ? Destination::kUtilitiesMenu : Destination::kCheckingMenu);
      EXPECT_EQ(sc.s.menu.notice, "") << bills;
      // No bill is deleted, so the count must not change: 0, 1 and 3 bills give 2, 3 and 5.
      EXPECT_EQ(sc.Header("unpaid.dat").next_record, bills + 2) << bills;
    }
  }
}

// Both runs visit the checking menu, then the utilities, then the checking menu again, and differ
// only in whether choice 3 packs the bills in between. Both bills are of type Z, so the pack
// leaves none for the second scan to find.
TEST(Pack, TheCheckingMenuScansTheBillsAgainAfterAPack) {
  // A deleted bill keeps its date and raises the notice until the pack.
  const struct {
    const char* visit;
    bool notice;
  } cases[] = {{"3{Enter}3{Enter}{Esc}", false}, {"3{Enter}{Esc}", true}};
  for (const auto& c : cases) {
    Scenario sc;
    StartDataFiles(sc.dir.path());
    AddEntries(sc.File("unpaid.dat"),
               {Dated('Z', 1, 1, 85, "deleted but due"), Dated('Z', 1, 2, 85, "deleted too")});
    WriteTextFile(sc.File("CHAIN.tw"), "\r\n");
    sc.Type("1{Enter}{Esc}");  // the checking menu raises the notice
    sc.Type(c.visit);
    sc.Type("1{Enter}");
    sc.Run();
    EXPECT_EQ(sc.Text(6, 29, 21), "CHECKING ACCOUNT MENU") << c.visit;
    // Comparing the match with the expected flag lets one line check both that the notice is there
    // and that it is gone.
    EXPECT_EQ(sc.Text(2, 29, 29) == "You have unpaid bills to pay ", c.notice) << c.visit;
  }
}

}  // namespace
}  // namespace tw::test
