// Start New Data Files: everything of the system on the data drive is
// erased and the 23 data files are made again, each holding only its
// header, beside a new history of saves.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "store/Backups.h"
#include "support/FaultySystemCalls.h"
#include "utilities/UtilitiesFixture.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// Subfolders are left out, which lets a drive kept in a folder below the program's directory go
// uncounted. A set makes the comparison independent of the order the directory is read in.
std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) names.insert(entry.path().filename().string());
  return names;
}

// Four fixed names and ten each of the check and GROUP files make 24: the 23 data files and
// HISTORY.DAT.
std::set<std::string> NewDataSet() {
  std::set<std::string> names = {"unpaid.dat", "INVCAT.DAT", "INVEST.DAT", "HISTORY.DAT"};
  for (int k = 1; k <= 10; ++k) {
    names.insert("check" + std::to_string(k) + ".dat");
    names.insert("GROUP" + std::to_string(k) + ".dat");
  }
  return names;
}

// A file that cannot be opened gives an empty vector, so a missing file fails the comparison with
// its header instead of throwing.
std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The only record of an empty names file, 20 bytes long. The leading 3 is the next free name
// record, low byte first; two names added to such a file bring it to 5.
std::vector<std::uint8_t> NamesHeader() {
  std::vector<std::uint8_t> record(20, ' ');
  record[0] = 3;
  record[1] = 0;
  return record;
}

// The only record of an empty entry file, 46 bytes long. The 2 at byte 1 is the next free record,
// the header itself being record 1. The check files and INVEST.DAT carry the marker bytes and
// unpaid.dat does not.
std::vector<std::uint8_t> EntryHeader(bool marker) {
  std::vector<std::uint8_t> record(46, 0);
  record[1] = 2;
  if (marker) {
    record[9] = 0x16;
    record[10] = 0x01;
  }
  return record;
}

// Files of every kind the erasing must reach: data files (an account with
// entries and names, the budgets, a stray .DAT), settings files, and one it
// must not.
void FillDataDrive(const fs::path& dir) {
  StartDataFiles(dir);
  AddNames(dir / "GROUP2.dat", {"Food", "Rent"});
  AddNames(dir / "INVCAT.DAT", {"Savings"});
  AddEntries(dir / "check2.dat", {MakeEntry('D', 1, 2, 85, 100)}, 100, 12, 50);
  AddEntries(dir / "unpaid.dat", {MakeEntry('U', 1, 2, 85, 30, "Rent", 2)});
  WriteTextFile(dir / "BUDGET.DAT", std::string(124, '\0'));
  WriteTextFile(dir / "notes.DAT", "old");
  WriteTextFile(dir / "account.tw", "One\r\nTwo\r\n");
  WriteTextFile(dir / "letter.txt", "keep me");
}

// `others` names the files expected to survive. The whole listing is compared, so a leftover file
// fails as surely as a missing one. HISTORY.DAT is checked by name only, the rest byte for byte.
void ExpectNewDataSet(const fs::path& dir, const std::set<std::string>& others = {}) {
  std::set<std::string> expected = NewDataSet();
  expected.insert(others.begin(), others.end());
  EXPECT_EQ(FilesIn(dir), expected);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(Bytes(dir / ("GROUP" + std::to_string(k) + ".dat")), NamesHeader()) << k;
    EXPECT_EQ(Bytes(dir / ("check" + std::to_string(k) + ".dat")), EntryHeader(true)) << k;
  }
  EXPECT_EQ(Bytes(dir / "INVCAT.DAT"), NamesHeader());
  EXPECT_EQ(Bytes(dir / "INVEST.DAT"), EntryHeader(true));
  EXPECT_EQ(Bytes(dir / "unpaid.dat"), EntryHeader(false));
}

TEST(NewDataFiles, WarnsWithTonesAndAsks) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  OpenUtilities(sc);
  sc.Type("8{Enter}");
  sc.Run();
  EXPECT_EQ(sc.Text(8, 29, 34), "EXISTING FINANCE PROGRAM DATA WILL");
  EXPECT_EQ(sc.Text(9, 29, 35), "BE ERASED ON THE CURRENT DATA DRIVE");
  EXPECT_EQ(sc.Text(12, 29, 32), "Is this what you want to do? [ ]");
  const std::vector<ToneRecord>& tones = sc.console.tones();
  // Must stop the test here: with fewer than two tones, the unsigned size() - 2 below would wrap
  // around to a huge index.
  ASSERT_GE(tones.size(), 2u);
  // Only the last two tones are looked at, so tones sounded earlier in the run do not matter.
  EXPECT_EQ(tones[tones.size() - 2], (ToneRecord{2000, 5}));
  EXPECT_EQ(tones.back(), (ToneRecord{600, 2}));
}

TEST(NewDataFiles, YesErasesTheDataDriveAndMakesTheTwentyThreeFiles) {
  for (const char* answer : {"y", "Y"}) {
    Scenario sc;
    FillDataDrive(sc.dir.path());
    OpenUtilities(sc);
    sc.Type(std::string("8{Enter}") + answer + "{Enter}");
    sc.Run();
    // The current drive is the program's directory: config.tw and the
    // other settings files go too.
    ExpectNewDataSet(sc.dir.path(), {"letter.txt"});
    EXPECT_EQ(sc.Text(6, 29, 28), "PROGRAM UTILITIES SUBROUTINE") << answer;
  }
}

TEST(NewDataFiles, AnythingButYesChangesNothing) {
  for (const char* answer : {"n", "N", " ", "{Esc}"}) {
    Scenario sc;
    FillDataDrive(sc.dir.path());
    const std::vector<std::uint8_t> check2 = sc.Bytes("check2.dat");
    OpenUtilities(sc);
    sc.Type(std::string("8{Enter}") + answer + "{Enter}");
    sc.Run();
    EXPECT_TRUE(fs::exists(sc.File("notes.DAT"))) << answer;
    EXPECT_TRUE(fs::exists(sc.File("account.tw"))) << answer;
    EXPECT_EQ(sc.Bytes("check2.dat"), check2) << answer;
    // An empty GROUP file counts from 3, so 5 means that "Food" and "Rent" are both still there.
    EXPECT_EQ(NextNameRecord(sc, "GROUP2.dat"), 5) << answer;
    EXPECT_EQ(sc.Text(6, 29, 28), "PROGRAM UTILITIES SUBROUTINE") << answer;
  }
}

TEST(NewDataFiles, WorksOnDriveBAndLeavesTheProgramsDirectoryAlone) {
  // Drive B is the folder "b" inside the scenario's own directory, so both drives are removed with
  // it.
  Scenario sc({{'B', "b"}});
  const fs::path b = sc.File("b");
  FillDataDrive(b);
  // The program's directory gets a data set of its own, which would be erased if the utility
  // worked on the current directory instead of drive B.
  StartDataFiles(sc.dir.path());
  WriteTextFile(sc.File("config.tw"), "B:,1,7,0,0,7,15,0,15\r\n");
  const std::vector<std::uint8_t> config = sc.Bytes("config.tw");
  OpenUtilities(sc, "B:");
  sc.Type("8{Enter}y{Enter}");
  sc.Run();
  ExpectNewDataSet(b, {"letter.txt"});
  EXPECT_EQ(sc.Bytes("config.tw"), config);
  EXPECT_EQ(FilesIn(sc.dir.path()).size(), NewDataSet().size() + 1);  // + config.tw
}

TEST(NewDataFiles, MakesAccountOneActiveUnderItsOwnName) {
  Scenario sc;
  FillDataDrive(sc.dir.path());
  // Another account is active beforehand, so the change to account 1 can be seen.
  MakeAccountActive(sc, 2);
  WriteTextFile(sc.File("account.tw"), "One\r\nTwo\r\n");
  OpenUtilities(sc);
  sc.Type("8{Enter}y{Enter}");
  sc.Run();
  EXPECT_EQ(sc.s.files.ActiveAccountNumber(), 1);
  // account.tw is among the files erased, so the name has to be taken from it before it goes.
  EXPECT_EQ(sc.s.account_name, "One");
}

TEST(NewDataFiles, TheNewSetIsReadyForUseFromTheMainMenu) {
  Scenario sc;
  FillDataDrive(sc.dir.path());
  // Record 2 of GROUP1.dat holds the owner's name. Filling it with letters makes an old name that
  // was not reloaded visible in the dump.
  WriteRecord(sc.File("GROUP1.dat"), 2, std::vector<std::uint8_t>(20, 'O'));
  OpenUtilities(sc);
  // Back to the main menu, whose choice reloads the names: the utilities
  // menu shows no owner. Then the checking menu, on the new check1.dat.
  sc.Type("8{Enter}y{Enter}{Esc}3{Enter}{Dump}{Esc}1{Enter}");
  std::string owner;
  sc.console.set_on_dump([&](const HeadlessConsole&) { owner = sc.Text(2, 3, 20); });
  sc.Run();
  // The new GROUP1.dat ends after record 1, so the owner's record reads as zeros.
  EXPECT_EQ(owner, std::string(20, '\0'));  // zero bytes, shown as blanks
  EXPECT_EQ(sc.Text(6, 29, 21), "CHECKING ACCOUNT MENU");
  EXPECT_EQ(sc.s.files.header.next_record, 2);
  // Checked again after the menus have opened the new files, to show that visiting them wrote
  // nothing.
  ExpectNewDataSet(sc.dir.path(), {"letter.txt"});
}

TEST(NewDataFiles, ClearsTheNoticeOfBillsThatNoLongerExist) {
  Scenario sc;
  StartDataFiles(sc.dir.path());
  AddEntries(sc.File("unpaid.dat"), {MakeEntry('U', 1, 2, 85, 30, "Rent", 1)});
  // The test needs the main menu, not the utilities, because the notice must first be seen on the
  // checking menu.
  SkipBanner(sc);
  const std::string notice = "You have unpaid bills to pay ";
  bool noticed_before = false;
  sc.console.set_on_dump(
      [&](const HeadlessConsole&) { noticed_before = sc.Text(2, 29, 29) == notice; });
  // Checking menu with the notice, back, utilities, new data files, back, and the checking menu
  // once more. Without the first visit, the missing notice at the end would prove nothing.
  sc.Type("1{Enter}{Dump}{Esc}3{Enter}8{Enter}y{Enter}{Esc}1{Enter}");
  sc.Run();
  EXPECT_TRUE(noticed_before);
  EXPECT_EQ(sc.Text(6, 29, 21), "CHECKING ACCOUNT MENU");
  EXPECT_NE(sc.Text(2, 29, 29), notice);
}

// Every file the utility erases is first copied to a backup, byte for byte.
TEST(NewDataFiles, WhatIsErasedIsBackedUpFirst) {
  Scenario sc;
  FillDataDrive(sc.dir.path());
  WriteTextFile(sc.File("config.tw"), ",1,7,0,0,7,15,0,15\r\n");
  std::map<std::string, std::vector<std::uint8_t>> before;
  // letter.txt is not the system's, so it is neither erased nor expected in the backup.
  for (const auto& name : FilesIn(sc.dir.path()))
    if (name != "letter.txt") before[name] = sc.Bytes(name);
  OpenUtilities(sc);
  sc.Type("8{Enter}y{Enter}");
  sc.Run();
  ExpectNewDataSet(sc.dir.path(), {"letter.txt"});

  std::vector<Backup> backups = sc.disk.backups().List(sc.dir.path());
  // Must hold before backups[0] is used below.
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(backups[0].reason, BackupReason::kNewDataFiles);
  std::map<std::string, std::vector<std::uint8_t>> kept;
  for (const auto& name : backups[0].files) kept[name] = Bytes(backups[0].folder / name);
  before.erase("CHAIN.tw");  // read and deleted at start-up, before the utility
  // Comparing the maps checks names and contents both ways: a file missing from the backup fails,
  // and so does an extra one.
  EXPECT_EQ(kept, before);
}

// A backup that cannot be made stops the utility with the handler's message
// for its error, and nothing of the data drive is changed.
TEST(NewDataFiles, ABackupThatFailsErasesNothing) {
  struct Case {
    const char* what;
    int errno_value;
    const char* message;
  } cases[] = {
      {"disk full", ENOSPC, "DISK FULL"},
      {"write protected", EROFS, "WRITE PROTECTED DISK"},
      {"i/o", EIO, "TOO MANY FILES,BAD PATH,I/O"},
  };
  for (const Case& c : cases) {
    auto calls = std::make_shared<testing::FaultySystemCalls>();
    Scenario sc({}, "01-15-1985", calls);
    FillDataDrive(sc.dir.path());
    const std::string state = sc.state.path().string();
    // The copy of a file into the backup fails.
    calls->before_open = [&, armed = false](const std::string& path) mutable {
      if (armed || !path.starts_with(state) || !path.ends_with(".dat")) return;
      armed = true;
      calls->FailNext(testing::Call::kPWrite, c.errno_value);
    };
    std::map<std::string, std::vector<std::uint8_t>> before;
    for (const auto& name : FilesIn(sc.dir.path())) before[name] = sc.Bytes(name);
    // Present when the listing was made but gone after start-up, so it would look like a file the
    // utility had erased.
    before.erase("CHAIN.tw");
    OpenUtilities(sc);
    sc.Type("8{Enter}y{Enter}");
    sc.Run();
    EXPECT_EQ(sc.Text(9, 30, static_cast<int>(std::string(c.message).size())), c.message) << c.what;
    std::map<std::string, std::vector<std::uint8_t>> after;
    for (const auto& name : FilesIn(sc.dir.path())) after[name] = sc.Bytes(name);
    EXPECT_EQ(after, before) << c.what;
    // The unfinished copy must not be listed as a backup, or it could later be taken for a
    // complete one.
    EXPECT_TRUE(sc.disk.backups().List(sc.dir.path()).empty()) << c.what;
    // The message waits for a key, which then leads to the main menu.
    sc.Type(" ");
    sc.Run(Destination::kMainMenu);
    EXPECT_TRUE(sc.Shows("SELECT A PROGRAM:")) << c.what;
  }
}

}  // namespace
}  // namespace tw::test
