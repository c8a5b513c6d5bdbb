/*
 * Runs DataFiles on real files in temporary directories and checks the results mostly as raw
 * bytes: a helper encodes a header, a test writes it to disk, works through DataFiles, then reads
 * the file back. Entry files have 46-byte records and names files 20-byte ones; record 1 is the
 * header and holds the number of the next record to append, so record r starts at (r - 1) times
 * the record size. Slot one holds a names file and slot two an entry file. Opening fills the
 * shared header, current entry and next name record, which later appends and header writes draw
 * on. The damage tests give files whose count and length disagree and expect writes to be refused.
 */
#include "store/DataFiles.h"

#include <gtest/gtest.h>

#include <functional>

#include "records/Int16.h"
#include "records/Mbf.h"
#include "store/ErrorOf.h"
#include "support/TempDir.h"

namespace tw {
namespace {

using testing::ErrorOf;

// The last check number is passed apart from AccountHeader because that struct does not carry it;
// in DataFiles it travels in current_entry.check_number. The result is exactly one record, so a
// test appends entries to it to make a longer file.
std::string HeaderBytes(std::int16_t next_record, double balance, std::int16_t last_check = 0,
                        std::int16_t minimum_balance = 0) {
  AccountHeader header;
  header.next_record = next_record;
  header.balance = balance;
  header.minimum_balance = minimum_balance;
  header.date_last_balanced = "01-02-93";
  EntryBytes bytes = EncodeHeader(header, last_check);
  return std::string(bytes.begin(), bytes.end());
}

// The count is the next free name record: 4 goes with a header and two names, 60 bytes in all.
std::string NamesHeader(std::int16_t next_name_record) {
  NameBytes bytes = EncodeNamesHeader(next_name_record);
  return std::string(bytes.begin(), bytes.end());
}

// The offset counts from the start of the string, not of a record: the check number of record 2 is
// at 46 + 9. Nothing checks the length, so the caller must leave two bytes there.
std::int16_t IntegerAt(const std::string& bytes, std::size_t offset) {
  return GetInt16(reinterpret_cast<const std::uint8_t*>(bytes.data() + offset));
}

// Reads the eight bytes of a stored MBF amount. It is at offset 13 in an entry but at 21 in the
// account header, where it is the balance.
double AmountAt(const std::string& bytes, std::size_t offset) {
  return FromMbf(reinterpret_cast<const std::uint8_t*>(bytes.data() + offset));
}

// Group and check number keep their defaults, so a test that depends on either sets it afterwards.
EntryRecord Entry(char type, double amount) {
  EntryRecord entry;
  entry.type = type;
  entry.month = 5;
  entry.day = 17;
  entry.year = 93;
  entry.amount = amount;
  entry.remarks = "Payee";
  return entry;
}

// The member order matters: disk_ is built from the path of dir_, and files_ from disk_. They are
// destroyed in reverse, so the directory outlives what works in it.
class DataFilesTest : public ::testing::Test {
 protected:
  DataFilesTest() : disk_(Drives{dir_.path(), {}}), files_(disk_) {}

  // A freshly initialised account 1 and an unpaid-bills file.
  void MakeNewDataFiles() {
    // Count 2 with only the header present is a sound empty file: the first entry goes right at
    // its end. The group file counts 3 because its record 2, here blank, is the owner's name.
    dir_.Write("check1.dat", HeaderBytes(2, 0));
    dir_.Write("GROUP1.dat", NamesHeader(3) + std::string(20, ' '));
    dir_.Write("unpaid.dat", HeaderBytes(2, 0));
  }

  // Assigning the entry replaces the check number that opening had put there, and that number goes
  // into the header. AppendEntry comes first, so when it throws, the balance is not touched.
  void Save(const EntryRecord& entry) {
    files_.current_entry = entry;
    files_.AppendEntry();
    files_.ApplyToBalance();
  }

  testing::TempDir dir_;
  Disk disk_;
  DataFiles files_;
};

// No file has to exist, as only names are set here. Account 10 shows that the number is read back
// with both its digits.
TEST_F(DataFilesTest, AccountNumbersComeFromTheCheckFileName) {
  for (int k = 1; k <= 10; ++k) {
    files_.SetAccountFiles(k);
    EXPECT_EQ(files_.wanted_check_file, "check" + std::to_string(k) + ".dat");
    EXPECT_EQ(files_.wanted_group_file, "GROUP" + std::to_string(k) + ".dat");
    EXPECT_EQ(files_.ActiveAccountNumber(), k);
  }
}

TEST_F(DataFilesTest, ANewAccountStoresItsEntriesFromRecordTwo) {
  MakeNewDataFiles();
  files_.OpenAccountFiles();
  EXPECT_EQ(files_.header.balance, 0.0);
  EXPECT_EQ(files_.current_entry.check_number, 0);  // the entry form proposes check 1
  EXPECT_EQ(files_.next_name_record, 3);

  Save(Entry('D', 100.00));
  Save(Entry('C', 30.00));
  Save(Entry('P', 12.50));
  // Records 2, 3 and 4 are now taken, so the next is 5. The balance is 100 - 30 = 70, since a 'P'
  // entry does not count.
  EXPECT_EQ(files_.header.next_record, 5);
  EXPECT_DOUBLE_EQ(files_.header.balance, 70.00);

  std::string bytes = dir_.Read("check1.dat");
  ASSERT_EQ(bytes.size(), 4u * 46);
  EXPECT_EQ(IntegerAt(bytes, 1), 5);    // NextRecord
  EXPECT_EQ(IntegerAt(bytes, 9), 278);  // the marker
  EXPECT_DOUBLE_EQ(AmountAt(bytes, 21), 70.00);
  EXPECT_EQ(bytes.substr(29, 17), std::string(17, ' '));
  // Record 3, for example, starts at 2 * 46 = 92 and must hold "DCP"[1], the 'C' saved second.
  for (int record = 2; record <= 4; ++record)
    EXPECT_EQ(bytes[(record - 1) * 46], "DCP"[record - 2]) << record;
  EXPECT_DOUBLE_EQ(AmountAt(bytes, 46 + 13), 100.00);
}

TEST_F(DataFilesTest, MarkingDeletedChangesTheTypeByteAlone) {
  // An entry as another program may have stored it: an amount using every
  // mantissa bit and odd bytes where a decoded record would write others.
  std::string entry(46, '\x7f');
  entry[0] = 'C';
  const std::string amount = "\x01\x23\x45\x67\x89\xab\x4d\x88";
  entry.replace(13, 8, amount);
  // The count of 3 matches the 92 bytes written, so the file is sound and the write below is not
  // refused as damaged.
  dir_.Write("check1.dat", HeaderBytes(3, -100) + entry);
  dir_.Write("GROUP1.dat", NamesHeader(3) + std::string(20, ' '));
  files_.OpenAccountFiles();
  files_.ReadEntry(2);
  const EntryRecord before = files_.current_entry;

  files_.MarkEntryDeleted(2);

  std::string expected = entry;
  expected[0] = 'Z';
  // Comparing all 46 bytes catches a version that decodes the entry and encodes it again, even
  // when the decoded values would look the same.
  EXPECT_EQ(dir_.Read("check1.dat").substr(46), expected);
  EXPECT_EQ(files_.current_entry.type, before.type);  // CurrentEntry untouched
}

// The balance runs on through the cases (25, 50, 25, then 0 to the end), so each case checks the
// difference. The second check holds the header on disk to the value in memory after each save.
TEST_F(DataFilesTest, EachTypeHasItsEffectOnTheBalance) {
  const struct {
    char type;
    double change;
  } cases[] = {{'D', 25}, {'I', 25}, {'W', -25}, {'C', -25}, {'P', 0}, {'U', 0}, {'Z', 0}};
  MakeNewDataFiles();
  files_.OpenAccountFiles();
  for (const auto& c : cases) {
    double before = files_.header.balance;
    Save(Entry(c.type, 25));
    EXPECT_DOUBLE_EQ(files_.header.balance - before, c.change) << c.type;
    EXPECT_DOUBLE_EQ(AmountAt(dir_.Read("check1.dat"), 21), files_.header.balance) << c.type;
  }
}

TEST_F(DataFilesTest, TheHeaderCarriesTheLastCheckNumberThroughTheCurrentEntry) {
  dir_.Write("check1.dat", HeaderBytes(2, 500, 57, 100));
  files_.OpenAccountFiles();
  EXPECT_EQ(files_.current_entry.check_number, 57);
  EXPECT_EQ(files_.header.minimum_balance, 100);
  EXPECT_EQ(files_.header.date_last_balanced, "01-02-93");

  // A withdrawal entered now keeps that number; the header is written with it.
  EntryRecord withdrawal = Entry('W', 40);
  // Save overwrites the whole current entry, so the 57 read from the header must be copied across
  // first or it would be lost from both the entry and the header.
  withdrawal.check_number = files_.current_entry.check_number;
  Save(withdrawal);
  std::string bytes = dir_.Read("check1.dat");
  EXPECT_EQ(IntegerAt(bytes, 46 + 9), 57);
  EXPECT_EQ(IntegerAt(bytes, 3), 57);
  EXPECT_EQ(IntegerAt(bytes, 5), 100);
  EXPECT_EQ(bytes.substr(13, 8), "01-02-93");
}

TEST_F(DataFilesTest, OpeningTwiceReopensNothingButRereadsTheHeader) {
  MakeNewDataFiles();
  files_.OpenAccountFiles();
  Save(Entry('D', 10));  // NextRecord 3 in memory and on disk

  // Changed in place: the header is read again, but not NextRecord.
  {
    // Opening with both in and out does not truncate: the first 46 bytes are overwritten in the
    // same file and the saved record 2 stays behind them.
    std::fstream file(dir_ / "check1.dat", std::ios::in | std::ios::out | std::ios::binary);
    file << HeaderBytes(9, 123.45, 77);
  }
  files_.OpenAccountFiles();
  // The count in memory stays 3 although the disk now says 9, while the balance and check number
  // do come from the disk.
  EXPECT_EQ(files_.header.next_record, 3);
  EXPECT_DOUBLE_EQ(files_.header.balance, 123.45);
  EXPECT_EQ(files_.current_entry.check_number, 77);

  // Replaced by another file: the open file is still the old one.
  dir_.Write("replacement", HeaderBytes(20, 999));
  // The rename gives the name to another file, but an open handle keeps the old one. A reopening
  // would show up as a balance of 999.
  std::filesystem::rename(dir_ / "replacement", dir_ / "check1.dat");
  files_.OpenAccountFiles();
  EXPECT_DOUBLE_EQ(files_.header.balance, 123.45);
}

TEST_F(DataFilesTest, TheUnpaidFileTakesSlotTwoAndTheCheckFileComesBack) {
  MakeNewDataFiles();
  dir_.Write("unpaid.dat", HeaderBytes(6, 555, 99, 42) + std::string(4 * 46, 'b'));
  files_.OpenAccountFiles();
  Save(Entry('D', 80));

  files_.OpenUnpaidFile();
  EXPECT_EQ(files_.slot2_name(), "unpaid.dat");
  // The header had 6 with five records in the file, so the count is sound. The balance 555,
  // minimum 42 and check number 99 stored beside it must not replace the account's values.
  EXPECT_EQ(files_.header.next_record, 6);  // only NextRecord is the unpaid file's
  EXPECT_DOUBLE_EQ(files_.header.balance, 80);
  EXPECT_EQ(files_.header.minimum_balance, 0);
  EXPECT_EQ(files_.current_entry.check_number, 0);
  files_.current_entry = Entry('U', 60);
  files_.current_entry.group_number = 1;
  files_.AppendEntry();
  // A 'U' entry has no effect on the balance, so it stays 80, while the unpaid file's own count
  // moves from 6 to 7.
  files_.ApplyToBalance();
  EXPECT_EQ(IntegerAt(dir_.Read("unpaid.dat"), 1), 7);
  EXPECT_DOUBLE_EQ(files_.header.balance, 80);

  // Back to the account: the check file is reopened and its NextRecord read.
  {
    std::fstream file(dir_ / "check1.dat", std::ios::in | std::ios::out | std::ios::binary);
    file << HeaderBytes(11, 80);
  }
  files_.OpenAccountFiles();
  EXPECT_EQ(files_.slot2_name(), "check1.dat");
  // 11 can only come from the file just rewritten: the account had counted 3 and the unpaid file
  // 7. The count points past the end, yet opening accepts it.
  EXPECT_EQ(files_.header.next_record, 11);
}

// The new spelling differs from the slot's name, so the file is opened again, but the disk finds
// GROUP1.dat whatever the case. The listing proves that no second file called group1.dat was made.
TEST_F(DataFilesTest, SlotNamesCompareExactlyWhileFilesMatchAnyCase) {
  MakeNewDataFiles();
  files_.OpenAccountFiles();
  files_.wanted_group_file = "group1.dat";  // the same file under its other name
  files_.OpenAccountFiles();
  EXPECT_EQ(files_.slot1_name(), "group1.dat");
  files_.WriteName(2, "Owner Name");
  EXPECT_EQ(dir_.Names(),
            (std::set<std::string>{"GROUP1.dat", "check1.dat", "unpaid.dat", kHistoryFile}));
  EXPECT_EQ(dir_.Read("GROUP1.dat").substr(20, 20), "Owner Name          ");
}

TEST_F(DataFilesTest, NamesAndTheirHeaderAreTwentyBytes) {
  MakeNewDataFiles();
  files_.OpenAccountFiles();
  files_.WriteName(3, "Groceries");
  // Twenty characters are kept and the rest dropped, so this ends in "than t"; shorter names are
  // padded with spaces.
  files_.WriteName(4, "A name longer than twenty");
  // Records 3 and 4 were written directly, so the count has to be moved to 5 by hand before it is
  // stored, low byte first.
  files_.next_name_record = 5;
  files_.WriteNextNameRecord();
  EXPECT_EQ(files_.ReadName(3), "Groceries           ");
  EXPECT_EQ(files_.ReadName(4), "A name longer than t");
  // Record 7 lies beyond the four in the file: reading it gives NUL bytes, not spaces and not an
  // error.
  EXPECT_EQ(files_.ReadName(7), std::string(20, '\0'));
  std::string bytes = dir_.Read("GROUP1.dat");
  EXPECT_EQ(bytes.substr(0, 20), std::string("\x05\x00", 2) + std::string(18, ' '));
  EXPECT_EQ(bytes.size(), 80u);
}

TEST_F(DataFilesTest, AFileThatWasNeverInitialisedRefusesAnEntry) {
  files_.OpenAccountFiles();  // creates empty files: NextRecord reads 0
  EXPECT_EQ(files_.header.next_record, 0);
  files_.current_entry = Entry('C', 10);
  // Count 0 names no record to write to. The refusal must leave both the count and the empty file
  // as they are.
  EXPECT_EQ(ErrorOf([&] { files_.AppendEntry(); }), err::kBadRecordNumber);
  EXPECT_EQ(files_.header.next_record, 0);
  EXPECT_EQ(dir_.Read("check1.dat"), "");
}

// The entry would go to record 1, which is the header, so a count of 1 is refused although it lies
// within the file.
TEST_F(DataFilesTest, AHeaderCountingOneRefusesToWriteOverItself) {
  dir_.Write("check1.dat", HeaderBytes(1, 0));
  files_.OpenAccountFiles();
  files_.current_entry = Entry('C', 10);
  EXPECT_EQ(ErrorOf([&] { files_.AppendEntry(); }), err::kBadRecordNumber);
  EXPECT_EQ(dir_.Read("check1.dat"), HeaderBytes(1, 0));
}

// Appending record 32767 would need a next count of 32768, more than 16 signed bits hold. The file
// has just its header, so the count also points past the end, yet the error expected is the
// overflow.
TEST_F(DataFilesTest, AFullFileRefusesAnEntryItsHeaderCouldNotCount) {
  dir_.Write("check1.dat", HeaderBytes(32767, 0));
  files_.OpenAccountFiles();
  files_.current_entry = Entry('C', 10);
  EXPECT_EQ(ErrorOf([&] { files_.AppendEntry(); }), err::kOverflow);
  EXPECT_EQ(dir_.Read("check1.dat").size(), 46u);
}

// A header's count is believed only as far as the file backs it: a save
// never pads a file up to a count that points past its end, while records
// past the count (left by sorts of earlier versions) stay and may be
// written over.
TEST(DataFilesDamage, AnEntryGoesOnlyWhereTheFileReaches) {
  const std::string old_entry(46, 'o');
  struct Case {
    std::int16_t next_record;
    int records;  // in the file, its header included
    bool saved;
  } cases[] = {
      {5000, 1, false}, {3, 1, false}, {4, 2, false}, {2, 1, true}, {3, 2, true}, {3, 5, true},
  };
  // An entry is saved when its record is at most one past those present. With one record, count 2
  // starts at byte 46, right at the end, and is saved; count 3 would start at 92 and leave a gap,
  // so it is refused.
  for (const Case& c : cases) {
    testing::TempDir dir;
    std::string bytes = HeaderBytes(c.next_record, 0);
    for (int r = 2; r <= c.records; ++r) bytes += old_entry;
    dir.Write("check1.dat", bytes);
    Disk disk(Drives{dir.path(), {}});
    DataFiles files(disk);
    files.OpenAccountFiles();
    files.current_entry = Entry('C', 10);
    int error = ErrorOf([&] { files.AppendEntry(); });
    std::string after = dir.Read("check1.dat");
    if (!c.saved) {
      EXPECT_EQ(error, err::kBadRecordNumber) << c.next_record << "/" << c.records;
      EXPECT_EQ(after, bytes) << c.next_record;
      EXPECT_EQ(files.header.next_record, c.next_record);
      continue;
    }
    EXPECT_EQ(error, 0) << c.next_record << "/" << c.records;
    EXPECT_EQ(files.header.next_record, c.next_record + 1);
    std::size_t at = static_cast<std::size_t>(c.next_record - 1) * 46;
    EXPECT_EQ(after[at], 'C');
    // The file grows only when the entry goes at its end: count 3 with two records takes it from
    // 92 to 138 bytes, while with five records it stays at 230.
    EXPECT_EQ(after.size(), std::max<std::size_t>(bytes.size(), at + 46));
    // The records after the one written are as they were.
    EXPECT_EQ(after.substr(at + 46), bytes.size() > at + 46 ? bytes.substr(at + 46) : "");
  }
}

// Names get one allowance that entries do not: count 3 is accepted with the header alone, leaving
// the owner's record to be written later. Count 5 with two records would skip records 3 and 4 and
// is refused.
TEST(DataFilesDamage, ANameGoesOnlyWhereTheFileReaches) {
  struct Case {
    std::int16_t next_name_record;
    int records;
    bool saved;
  } cases[] = {
      {3, 1, true},  // a new group file: the owner's record 2 not yet there
      {3, 2, true},     {4, 3, true}, {4, 6, true}, {5, 2, false},  // two past the end
      {4000, 3, false},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    std::string bytes = NamesHeader(c.next_name_record);
    for (int r = 2; r <= c.records; ++r) bytes += std::string(20, 'n');
    dir.Write("GROUP1.dat", bytes);
    Disk disk(Drives{dir.path(), {}});
    DataFiles files(disk);
    files.OpenAccountFiles();
    int error = ErrorOf([&] { files.AppendName("Food"); });
    EXPECT_EQ(error, c.saved ? 0 : err::kBadRecordNumber) << c.next_name_record << "/" << c.records;
    if (!c.saved) {
      EXPECT_EQ(dir.Read("GROUP1.dat"), bytes) << c.next_name_record;
    }
    // The count in memory moves only when the name was stored, so a refused name uses up no
    // number.
    EXPECT_EQ(files.next_name_record, c.saved ? c.next_name_record + 1 : c.next_name_record);
  }
}

// Every write of a slot's file passes the same check: a file cut shorter
// than its header, or whose header counts past its end, takes no write of
// any kind, so its stored values (the one record of what was lost) stay.
TEST(DataFilesDamage, EveryWriteRefusesADamagedFileAndLeavesItsBytes) {
  const std::string entry(46, 'e'), name(20, 'n');
  // The damaged flag speaks of the check file. An empty one counts as not started, and these
  // writes accept it, though AppendEntry refuses it for its count of 0. The file cut to 100 bytes
  // holds two whole records and 8 bytes of a third, while its header counts five.
  struct File {
    const char* what;
    std::string check, group;  // check1.dat, GROUP1.dat
    bool damaged;
  } files[] = {
      {"a sound account", HeaderBytes(3, 537.75, 2) + entry, NamesHeader(4) + name + name, false},
      {"a check file never started", "", NamesHeader(3), false},
      {"entries counted past the end", HeaderBytes(6, 537.75, 2) + entry,
       NamesHeader(4) + name + name, true},
      {"a check file cut inside its header", HeaderBytes(2, 537.75, 2).substr(0, 10),
       NamesHeader(3), true},
      {"a check file cut inside an entry",
       (HeaderBytes(6, 537.75, 2) + entry + entry).substr(0, 100), NamesHeader(3), true},
  };
  // WriteInvestHeader can be tried on a check file because it writes to whatever file is in slot
  // two.
  struct Write {
    const char* what;
    std::function<void(DataFiles&)> write;
  } writes[] = {
      {"WriteHeader", [](DataFiles& f) { f.WriteHeader(); }},
      {"WriteEntry", [](DataFiles& f) { f.WriteEntry(2); }},
      {"MarkEntryDeleted", [](DataFiles& f) { f.MarkEntryDeleted(2); }},
      {"ApplyToBalance", [](DataFiles& f) { f.ApplyToBalance(); }},
      {"WriteInvestHeader", [](DataFiles& f) { f.WriteInvestHeader(); }},
  };
  for (const File& file : files) {
    for (const Write& w : writes) {
      // Each pair of file and write gets a new directory, since a write that succeeds changes the
      // file for the next.
      testing::TempDir dir;
      dir.Write("check1.dat", file.check);
      dir.Write("GROUP1.dat", file.group);
      Disk disk(Drives{dir.path(), {}});
      DataFiles data(disk);
      // Opening is outside ErrorOf, so it has to succeed on damaged files too; the refusal comes
      // only with the write.
      data.OpenAccountFiles();
      data.current_entry = Entry('D', 10);
      const std::string label = std::string(file.what) + " / " + w.what;
      EXPECT_EQ(data.EntryFileDamaged(), file.damaged) << label;
      EXPECT_EQ(ErrorOf([&] { w.write(data); }), file.damaged ? err::kBadRecordNumber : 0) << label;
      if (file.damaged) {
        EXPECT_EQ(dir.Read("check1.dat"), file.check) << label;
      }
    }
  }
}

TEST(DataFilesDamage, EveryWriteRefusesADamagedNamesFile) {
  const std::string name(20, 'n');
  struct File {
    const char* what;
    std::string group;
    bool damaged;
  } files[] = {
      {"a sound group file", NamesHeader(4) + name + name, false},
      {"names counted past the end", NamesHeader(9) + name + name, true},
      {"a group file cut inside its header", NamesHeader(3).substr(0, 1), true},
  };
  struct Write {
    const char* what;
    std::function<void(DataFiles&)> write;
  } writes[] = {
      {"WriteName", [](DataFiles& f) { f.WriteName(2, "Owner"); }},
      {"WriteNextNameRecord", [](DataFiles& f) { f.WriteNextNameRecord(); }},
      {"AppendName", [](DataFiles& f) { f.AppendName("Food"); }},
  };
  for (const File& file : files) {
    for (const Write& w : writes) {
      testing::TempDir dir;
      // The check file is sound here, so a refusal can only be due to the group file. Its shortest
      // case is a single byte, half of the two-byte count.
      dir.Write("check1.dat", HeaderBytes(2, 0));
      dir.Write("GROUP1.dat", file.group);
      Disk disk(Drives{dir.path(), {}});
      DataFiles data(disk);
      data.OpenAccountFiles();
      const std::string label = std::string(file.what) + " / " + w.what;
      EXPECT_EQ(ErrorOf([&] { w.write(data); }), file.damaged ? err::kBadRecordNumber : 0) << label;
      if (file.damaged) {
        EXPECT_EQ(dir.Read("GROUP1.dat"), file.group) << label;
      }
    }
  }
}

TEST_F(DataFilesTest, DataFilesLiveOnTheDataDrive) {
  testing::TempDir b;
  Drives drives{dir_.path(), {}};
  // Index 0 stands for A:, so 1 is B:. Both files must be created there and nothing in the current
  // directory.
  drives.letters[1] = b.path();
  Disk disk(drives);
  DataFiles files(disk);
  files.data_drive = "B:";
  files.OpenAccountFiles();
  EXPECT_EQ(b.Names(), (std::set<std::string>{"GROUP1.dat", "check1.dat"}));
  EXPECT_TRUE(dir_.Names().empty());
  files.data_drive = "A:";
  // Account 2 has names that no slot holds yet, so the next open must go to the drive, and A: was
  // given no directory.
  files.SetAccountFiles(2);
  EXPECT_EQ(ErrorOf([&] { files.OpenAccountFiles(); }), err::kDeviceUnavailable);
}

TEST_F(DataFilesTest, WithoutAnOpenFileASlotIsABadFileNumber) {
  EXPECT_EQ(ErrorOf([&] { files_.ReadEntry(2); }), err::kBadFileNumber);
  EXPECT_EQ(ErrorOf([&] { files_.ReadName(3); }), err::kBadFileNumber);
  MakeNewDataFiles();
  files_.OpenAccountFiles();
  // Closing also clears the slot names. If they stayed, the next open would take the files for
  // open and leave the slots without one.
  files_.CloseAll();
  EXPECT_EQ(files_.slot1_name(), "");
  EXPECT_EQ(files_.slot2_name(), "");
  EXPECT_EQ(ErrorOf([&] { files_.WriteHeader(); }), err::kBadFileNumber);
  files_.OpenAccountFiles();  // forgotten names: both files come back
  EXPECT_EQ(files_.slot2_name(), "check1.dat");
}

TEST_F(DataFilesTest, InvestmentFilesTakeBothSlotsOnce) {
  MakeNewDataFiles();
  dir_.Write("INVEST.DAT", HeaderBytes(2, 0));
  dir_.Write("INVCAT.DAT", NamesHeader(4) + std::string(20, ' ') + "Bonds" + std::string(15, ' '));
  files_.OpenAccountFiles();
  Save(Entry('D', 100));

  files_.OpenInvestFiles();
  EXPECT_EQ(files_.slot1_name(), "INVCAT.DAT");
  EXPECT_EQ(files_.slot2_name(), "INVEST.DAT");
  EXPECT_EQ(files_.next_name_record, 4);
  EXPECT_EQ(files_.header.next_record, 2);
  // The investment header's balance is 0, so the 100 shows that only its count was taken over.
  EXPECT_DOUBLE_EQ(files_.header.balance, 100);  // the account's values stay
  EXPECT_EQ(files_.ReadName(3), "Bonds" + std::string(15, ' '));

  // A second entry into the investment menu opens nothing again.
  dir_.Write("replacement", NamesHeader(50));
  std::filesystem::rename(dir_ / "replacement", dir_ / "INVCAT.DAT");
  files_.next_name_record = 4;
  // If the file were opened again, the count would become the 50 of the replacement.
  files_.OpenInvestFiles();
  EXPECT_EQ(files_.next_name_record, 4);

  files_.OpenAccountFiles();
  EXPECT_EQ(files_.slot1_name(), "GROUP1.dat");
  // Both slots are given back and the count is read anew: 3 after the one saved deposit, where the
  // investment file had 2.
  EXPECT_EQ(files_.header.next_record, 3);
}

TEST_F(DataFilesTest, TheInvestmentHeaderCarriesTheBytesOfTheEntryJustAppended) {
  dir_.Write("INVEST.DAT", HeaderBytes(2, 0));
  files_.OpenInvestFiles();
  EntryRecord purchase = Entry('P', 1000);
  purchase.group_number = 1;
  purchase.check_number = 4;
  files_.current_entry = purchase;
  files_.AppendInvestEntry();
  files_.AppendInvestEntry();
  files_.AppendInvestEntry();
  EXPECT_EQ(files_.header.next_record, 5);

  std::string bytes = dir_.Read("INVEST.DAT");
  ASSERT_EQ(bytes.size(), 4u * 46);
  // The third append went to record 4, at byte 138. The header must equal it except in bytes 1-2,
  // its own count, and 9-10, where it has 278 and the entry its check number 4.
  std::string entry = bytes.substr(3 * 46, 46);
  std::string header = bytes.substr(0, 46);
  EXPECT_EQ(IntegerAt(header, 1), 5);
  EXPECT_EQ(IntegerAt(header, 9), 278);
  EXPECT_EQ(header.substr(0, 1), entry.substr(0, 1));
  EXPECT_EQ(header.substr(3, 6), entry.substr(3, 6));
  EXPECT_EQ(header.substr(11), entry.substr(11));
}

TEST_F(DataFilesTest, AFailedOpenOfTheInvestmentFilesClaimsNoSlot) {
  testing::TempDir c;
  Drives drives{dir_.path(), {}};
  drives.letters[2] = c / "floppy";
  Disk disk(drives);
  DataFiles files(disk);
  files.data_drive = "C:";
  EXPECT_EQ(ErrorOf([&] { files.OpenInvestFiles(); }), err::kDiskNotReady);
  // A slot name left behind by the failed open would make the retry below skip opening, so both
  // must still be empty.
  EXPECT_EQ(files.slot1_name(), "");
  EXPECT_EQ(files.slot2_name(), "");
  std::filesystem::create_directory(c / "floppy");  // the disk is put in
  files.OpenInvestFiles();
  EXPECT_EQ(files.slot2_name(), "INVEST.DAT");
}

}  // namespace
}  // namespace tw
