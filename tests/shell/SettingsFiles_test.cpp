// Settings files that are damaged or are no files at all: start-up never
// waits on them, reads only what their items need, and treats them as a
// missing or short file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "support/Scenario.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using Make = std::function<void(const fs::path& file)>;

void Fifo(const fs::path& file) {
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
}
void EndlessDevice(const fs::path& file) {
  fs::create_symlink("/dev/zero", file);
}
void Directory(const fs::path& file) {
  fs::create_directory(file);
}
Make Bytes(std::string bytes) {
  return [bytes](const fs::path& file) { std::ofstream(file, std::ios::binary) << bytes; };
}

const std::string kLongLine(64 << 10, '7');

TEST(SettingsFiles, ABadConfigFileLeavesEveryDefault) {
  struct Case {
    const char* what;
    Make make;
  } cases[] = {
      {"pipe", Fifo},
      {"endless device", EndlessDevice},
      {"directory", Directory},
      {"NUL colours", Bytes("B:,3,\0,\0,\0,\0,\0,\0,\0\r\n"s)},
      {"NUL after a colour", Bytes("B:,3,14,1,2,11,15,4,7\0\r\n"s)},
      {"NUL in the account", Bytes("B:,3\0,14,1,2,11,15,4,7\r\n"s)},
      {"one endless line", Bytes("B:,3,14,1,2,11,15,4," + kLongLine + "\r\n")},
  };
  for (const Case& c : cases) {
    Scenario sc({{'B', "b"}});
    c.make(sc.File("config.tw"));
    sc.Run();  // ends at the banner's key: start-up did not hang
    EXPECT_TRUE(sc.Shows("Personal Finance Manager")) << c.what;
    EXPECT_EQ(sc.s.files.data_drive, "") << c.what;
    EXPECT_EQ(sc.s.files.wanted_check_file, "check1.dat") << c.what;
    Colors defaults;
    EXPECT_EQ(sc.s.colors.normal_fg, defaults.normal_fg) << c.what;
    EXPECT_EQ(sc.s.colors.normal_bg, defaults.normal_bg) << c.what;
    EXPECT_EQ(sc.s.colors.highlight_bg, defaults.highlight_bg) << c.what;
  }
}

TEST(SettingsFiles, NineItemsStandWhateverFollowsThem) {
  Scenario sc({{'B', "b"}});
  Bytes("B:,3,14,1,2,11,15,4,7\r\n" + kLongLine + std::string(16 << 20, 'x'))(sc.File("config.tw"));
  sc.Run();
  EXPECT_EQ(sc.s.files.data_drive, "B:");
  EXPECT_EQ(sc.s.files.wanted_check_file, "check3.dat");
  EXPECT_EQ(sc.s.colors.highlight_bg, 7);
}

TEST(SettingsFiles, ABadAccountFileKeepsTheNamesItCannotGive) {
  const std::string nine =
      "One\r\nTwo\r\nThree\r\nFour\r\nFive\r\nSix\r\nSeven\r\nEight\r\nNine\r\n";
  struct Case {
    const char* what;
    Make make;
    const char* second;  // account 2's name after the reload
    const char* tenth;   // account 10's
  } cases[] = {
      {"pipe", Fifo, "Old 2", "Old 10"},
      {"endless device", EndlessDevice, "Old 2", "Old 10"},
      {"directory", Directory, "Old 2", "Old 10"},
      {"an endless tenth line", Bytes(nine + kLongLine), "Two", "Old 10"},
      {"an endless second line", Bytes("One\r\n" + kLongLine + "\r\nThree\r\n"), "Old 2", "Old 10"},
      {"ten lines and a tail", Bytes(nine + "Ten\r\n" + kLongLine + kLongLine), "Two", "Ten"},
  };
  for (const Case& c : cases) {
    Scenario sc;
    c.make(sc.File("account.tw"));
    sc.s.account_names[2] = "Old 2";
    sc.s.account_names[10] = "Old 10";
    sc.Type("x{Esc}");  // the banner's key, then Esc on the main menu reloads the names
    sc.Run();
    EXPECT_TRUE(sc.Shows("Enter Y to return to DOS")) << c.what;
    EXPECT_EQ(sc.s.account_names[2], c.second) << c.what;
    EXPECT_EQ(sc.s.account_names[10], c.tenth) << c.what;
  }
}

TEST(SettingsFiles, AHandOverFileThatIsNoFileIsAColdStart) {
  for (Make make : {Make(Fifo), Make(EndlessDevice), Make(Directory)}) {
    Scenario sc({{'B', "b"}});
    Bytes("B:,1,7,0,0,7,15,0,15\r\n")(sc.File("config.tw"));
    make(sc.File("CHAIN.tw"));
    sc.Run();
    EXPECT_TRUE(sc.Shows("Personal Finance Manager"));  // the banner of a cold start
    EXPECT_EQ(sc.s.files.data_drive, "B:");             // config.tw's drive stands
  }
  // An endless line in a real hand-over file gives no drive, and the file goes.
  Scenario sc({{'B', "b"}});
  Bytes("B:,1,7,0,0,7,15,0,15\r\n")(sc.File("config.tw"));
  Bytes("C" + kLongLine)(sc.File("CHAIN.tw"));
  sc.Run();
  EXPECT_TRUE(sc.Shows("MAIN MENU"));
  EXPECT_EQ(sc.s.files.data_drive, "B:");
  EXPECT_FALSE(fs::exists(sc.File("CHAIN.tw")));
}

}  // namespace
}  // namespace tw::test
