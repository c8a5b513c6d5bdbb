// Start-up: settings, the hand-over file, drive candidates and the names.

#include "shell/StartUp.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/Scenario.h"

namespace tw::test {
namespace {

// Checks what start-up makes of the files it finds: config.tw gives the drive, account and
// colours, CHAIN.tw overrides the drive and skips the banner, and account.tw gives the account
// names. Each test writes its files first, because Run reads them as it starts, and then looks at
// sc.s, the screen and the directory. Without keys, Run stops at the first wait, which is the
// banner on a cold start and the main menu after a hand-over.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

TEST(StartUp, WithoutSettingsShowsBannerThenMainMenuOnAccountOne) {
  Scenario sc;
  // This key dismisses the banner; without it the run would stop there, before the main menu.
  sc.Type("x");
  sc.Run();
  EXPECT_EQ(sc.s.files.data_drive, "");
  EXPECT_EQ(sc.s.colors.normal_fg, 7);
  EXPECT_EQ(sc.s.colors.normal_bg, 0);
  EXPECT_EQ(sc.s.files.wanted_check_file, "check1.dat");
  EXPECT_EQ(sc.s.files.wanted_group_file, "GROUP1.dat");
  // LoadNames opened account 1's files, creating them empty.
  EXPECT_TRUE(std::filesystem::exists(sc.File("check1.dat")));
  EXPECT_TRUE(std::filesystem::exists(sc.File("group1.dat")));
  EXPECT_TRUE(sc.Shows("MAIN MENU"));
  // No owner's name yet: record 2 reads as zero bytes, which show as blanks.
  for (char c : sc.Text(2, 3, 21)) EXPECT_TRUE(c == '\0' || c == ' ');
}

TEST(StartUp, ColdStartShowsBanner) {
  Scenario sc;
  sc.Run();
  EXPECT_TRUE(sc.Shows("Tallywix-5.10"));
  EXPECT_TRUE(sc.Shows("Personal Finance Manager"));
  EXPECT_EQ(sc.Text(25, 27, 27), " Press any key to continue ");
}

// The parameter is the whole text of a config.tw. Each text listed below gives the same nine
// items, so one set of expectations serves them all.
class SettingsFile : public ::testing::TestWithParam<const char*> {};

TEST_P(SettingsFile, NineItemsTakeEffectWhateverTheLineEnds) {
  Scenario sc({{'B', "b"}});
  std::string text = GetParam();
  WriteText(sc.File("config.tw"), text);
  // The file is there to skip the banner, but its empty line also replaces the B: that config.tw
  // asks for.
  WriteText(sc.File("CHAIN.tw"), "\r\n");
  sc.Run();
  // The hand-over file's empty line is an empty data drive.
  EXPECT_EQ(sc.s.files.data_drive, "");
  // The items are taken in order: drive, account, then seven colours. The second item, 3, selects
  // check3.dat, and 14 to 7 fill the colours in the order checked here.
  EXPECT_EQ(sc.s.files.wanted_check_file, "check3.dat");
  EXPECT_EQ(sc.s.colors.normal_fg, 14);
  EXPECT_EQ(sc.s.colors.normal_bg, 1);
  EXPECT_EQ(sc.s.colors.border, 2);
  EXPECT_EQ(sc.s.colors.frame_fg, 11);
  EXPECT_EQ(sc.s.colors.typed_fg, 15);
  EXPECT_EQ(sc.s.colors.highlight_fg, 4);
  EXPECT_EQ(sc.s.colors.highlight_bg, 7);
  EXPECT_FALSE(std::filesystem::exists(sc.File("CHAIN.tw")));
}

// Commas and line ends both separate items. The texts cover a quoted drive, one item to a line
// with bare newlines, and a mixture with blanks before items and no line end after the last.
INSTANTIATE_TEST_SUITE_P(LineEnds, SettingsFile,
                         ::testing::Values("\"B:\",3,14,1,2,11,15,4,7\r\n",
                                           "B:\n3\n14\n1\n2\n11\n15\n4\n7\n",
                                           "B:,  3, 14,1\r\n2,11\r\n15,4,7"));

TEST(StartUp, SettingsAreTakenTogetherOrNotAtAll) {
  const char* bad[] = {
      "B:,3,14,1,2,11,15,4\r\n",       // eight items
      "B:,3,14,1,2,11,15,4,blue\r\n",  // a colour that is no number
      "B:,3,14,1,2,11,15,4,16\r\n",    // a colour outside 0-15
  };
  // Account 3 and colour 14 are valid in each text, so the defaults found below show that one bad
  // or missing item discards the good ones with it.
  for (const char* text : bad) {
    Scenario sc;
    WriteText(sc.File("config.tw"), text);
    sc.Run();
    EXPECT_EQ(sc.s.files.wanted_check_file, "check1.dat") << text;
    EXPECT_EQ(sc.s.colors.normal_fg, 7) << text;
    EXPECT_EQ(sc.s.colors.highlight_bg, 15) << text;
  }
}

TEST(StartUp, HandOverFileWinsOverSettingsAndSkipsBanner) {
  // Both drives exist, so C: wins because the hand-over file names it and not because B: could not
  // be used.
  Scenario sc({{'B', "b"}, {'C', "c"}});
  WriteText(sc.File("config.tw"), "B:,1,7,0,0,7,15,0,15\r\n");
  WriteText(sc.File("CHAIN.tw"), "C:\r\n");
  sc.Run();
  EXPECT_EQ(sc.s.files.data_drive, "C:");
  EXPECT_EQ(sc.s.drive_label, "Data Drive is ");
  EXPECT_FALSE(std::filesystem::exists(sc.File("CHAIN.tw")));
  EXPECT_TRUE(sc.Shows("MAIN MENU"));
  // The label ends in a blank and the drive follows it: 14 and 2 characters, the 16 read from
  // column 63.
  EXPECT_EQ(sc.Text(25, 63, 16), "Data Drive is C:");
  EXPECT_TRUE(std::filesystem::exists(sc.File("c/check1.dat")));
}

TEST(StartUp, DriveCandidatesThatAreNoDriveGiveTheCurrentDrive) {
  // B: itself is available, so "b:" and "B" fail on their form alone: a candidate must be a
  // capital letter with its colon. The drive prompt is more lenient and takes a small b.
  for (const char* candidate : {"E:", "b:", "B", "", "A:"}) {
    Scenario sc({{'B', "b"}});  // A: has no directory set here
    WriteText(sc.File("config.tw"), std::string("\"") + candidate + "\",1,7,0,0,7,15,0,15\r\n");
    sc.Run();
    EXPECT_EQ(sc.s.files.data_drive, "") << candidate;
    EXPECT_EQ(sc.s.drive_label, "") << candidate;
  }
}

TEST(StartUp, AccountTenUsesItsFilesAndTenthName) {
  Scenario sc;
  // Nothing stands before the first comma, so the drive item is empty and 10 is still read as the
  // account.
  WriteText(sc.File("config.tw"), ",10,7,0,0,7,15,0,15\r\n");
  std::string names;
  for (int k = 1; k <= 10; ++k) names += "Account " + std::to_string(k) + "\r\n";
  WriteText(sc.File("account.tw"), names);
  sc.Run();
  EXPECT_EQ(sc.s.files.wanted_check_file, "check10.dat");
  EXPECT_EQ(sc.s.files.wanted_group_file, "GROUP10.dat");
  EXPECT_EQ(sc.s.account_name, "Account 10");
}

TEST(StartUp, AccountOutsideOneToTenMeansAccountOne) {
  for (const char* account : {"0", "11", "-3", "x"}) {
    Scenario sc;
    // The comma in front keeps the drive item empty, so the value under test lands in the
    // account's place.
    WriteText(sc.File("config.tw"), std::string(",") + account + ",7,0,0,7,15,0,15\r\n");
    sc.Run();
    EXPECT_EQ(sc.s.files.wanted_check_file, "check1.dat") << account;
  }
}

TEST(StartUp, ShortAccountFileKeepsTheNamesItHas) {
  Scenario sc;
  WriteText(sc.File("config.tw"), ",2,7,0,0,7,15,0,15\r\n");
  // Blanks before a name are dropped and a comma ends it, so the second line gives "Savings". The
  // "old" after the comma is not taken as the third name, which stays empty.
  WriteText(sc.File("account.tw"), "House\n  Savings, old\n");
  sc.Run();
  EXPECT_EQ(sc.s.account_names[1], "House");
  EXPECT_EQ(sc.s.account_names[2], "Savings");
  EXPECT_EQ(sc.s.account_names[3], "");
  EXPECT_EQ(sc.s.account_name, "Savings");
}

// A drive that is set up but has no directory yet is kept and waited for. This differs from A: in
// the candidates test, which has no directory set at all and gives way to the current drive.
TEST(StartUp, MissingDriveDirectoryIsDriveDoorOpenAndRetries) {
  Scenario sc({{'B', "floppy", false}});  // set, but no disk in it yet
  WriteText(sc.File("CHAIN.tw"), "B:\r\n");
  // While the message waits for its key, the disk goes in.
  bool seen = false;
  sc.console.set_on_dump([&](const HeadlessConsole&) {
    seen = sc.Text(9, 30, 15) == "DRIVE DOOR OPEN" &&
           sc.Text(11, 30, 25) == "PRESS ANY KEY TO CONTINUE";
    std::filesystem::create_directory(sc.File("floppy"));
  });
  // {Dump} runs the hook while the message is up, which creates the directory; the blank is then
  // the key that sets off the retry.
  sc.Type("{Dump} ");
  sc.Run();
  EXPECT_TRUE(seen);
  // The retried access went on: the names were read from B: and the main
  // menu came up with B: in force.
  EXPECT_TRUE(std::filesystem::exists(sc.File("floppy/check1.dat")));
  EXPECT_TRUE(sc.Shows("MAIN MENU"));
  EXPECT_EQ(sc.s.files.data_drive, "B:");
}

}  // namespace
}  // namespace tw::test
