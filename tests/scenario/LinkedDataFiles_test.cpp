// A link standing at a data file's name is no data file: it is treated as a
// pipe there is, "BAD PATH/FILE NAME", by the saves, the sorts and the pack
// alike, so the file behind it is never written and the link never
// replaced (which would leave the two disagreeing). A linked data directory
// is the way to keep the data elsewhere, and stays a data directory.

#include <gtest/gtest.h>

#include "checking/EntryKeys.h"
#include "support/DirContent.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;
using tw::testing::ContentOf;
using tw::testing::DirContent;

constexpr const char* kRefused = "BAD PATH/FILE NAME";

// The keys with a {Dump} after each key, so that every screen they lead to
// is seen.
std::string DumpAfterEach(const std::string& keys) {
  std::string out;
  for (std::size_t at = 0; at < keys.size();) {
    std::size_t length = keys[at] == '{' ? keys.find('}', at) - at + 1 : 1;
    out += keys.substr(at, length) + "{Dump}";
    at += length;
  }
  return out;
}

// Every file of the data set in `dir` holds something a save, a sort or a
// pack rewrites: entries out of date order, two bills, names. The program
// starts as after the companion, on `drive`.
void StartUnsortedData(Scenario& sc, const fs::path& dir, const std::string& drive = "") {
  StartDataFiles(dir);
  AddNames(dir / "GROUP1.dat", {"Food"});
  AddNames(dir / "INVCAT.DAT", {"Savings"});
  AddEntries(dir / "check1.dat",
             {MakeEntry('D', 3, 1, 85, 100, "march"), MakeEntry('D', 1, 1, 85, 50, "january")},
             150);
  AddEntries(dir / "unpaid.dat",
             {MakeEntry('U', 2, 5, 85, 25, "Phone", 1), MakeEntry('U', 1, 5, 85, 40, "Rent", 1)});
  AddEntries(dir / "INVEST.DAT", {MakeEntry('P', 3, 1, 85, 100, "march", 1),
                                  MakeEntry('P', 1, 1, 85, 50, "january", 1)});
  SkipBanner(sc, drive);
}

struct Writer {
  const char* what;
  std::string keys;  // from the main menu
};

const Writer kDeposit{"a deposit saved", "1{Enter}1{Enter}" + Type("D") + ShortForm{}.Keys()};
const Writer kCheckSort{"the check file sorted", "3{Enter}2{Enter}"};
const Writer kGroupAdded{"a group added", "3{Enter}5{Enter}1{Enter}Rent{Enter}"};
const Writer kBill{"a bill saved", "1{Enter}1{Enter}" + Type("U") + FullForm{.flag = "M"}.Keys()};
const Writer kPack{"the bills packed", "3{Enter}3{Enter}"};
const Writer kInvestment{"an investment saved",
                         "2{Enter}1{Enter}P{Enter}0110851000{Tab}Bond{Tab}1{Enter}"};
const Writer kInvestSort{"the investments sorted", "3{Enter}1{Enter}"};
const Writer kAccountAdded{"an investment account added", "3{Enter}4{Enter}1{Enter}Broker{Enter}"};

TEST(LinkedDataFiles, NoWriterWritesThroughALinkOrReplacesIt) {
  struct Case {
    const char* file;
    // Each writes the file, but for the sorts of GROUP1.dat and INVCAT.DAT,
    // which open it beside the file they write.
    std::vector<Writer> writers;
  } cases[] = {
      {"check1.dat", {kDeposit, kCheckSort}},
      {"GROUP1.dat", {kGroupAdded, kCheckSort}},
      {"unpaid.dat", {kBill, kPack}},
      {"INVEST.DAT", {kInvestment, kInvestSort}},
      {"INVCAT.DAT", {kAccountAdded, kInvestSort}},
  };
  for (const Case& c : cases) {
    for (const Writer& writer : c.writers) {
      const std::string label = std::string(c.file) + " / " + writer.what;
      Scenario sc;
      StartUnsortedData(sc, sc.dir.path());
      TempDir outside;
      const fs::path target = outside / c.file;
      fs::rename(sc.File(c.file), target);
      fs::create_symlink(target, sc.File(c.file));
      const std::string before = outside.Read(c.file);

      bool refused = false;
      sc.console.set_on_dump(
          [&](const HeadlessConsole&) { refused = refused || sc.Shows(kRefused); });
      sc.Type(DumpAfterEach(writer.keys));
      sc.Run();
      EXPECT_TRUE(refused) << label;
      EXPECT_EQ(outside.Read(c.file), before) << label;
      EXPECT_EQ(outside.Names(), std::set<std::string>{c.file}) << label;
      std::error_code no_link;  // the link replaced: no target read
      EXPECT_EQ(fs::read_symlink(sc.File(c.file), no_link), target) << label;
    }
  }
}

// The directory itself may be a link: the current drive's, or a drive
// letter's.
TEST(LinkedDataFiles, ALinkedDataDirectoryTakesEveryWriter) {
  for (const std::string drive : {"", "B:"}) {
    for (const Writer& writer : {kDeposit, kCheckSort, kGroupAdded, kBill, kPack, kInvestment,
                                 kInvestSort, kAccountAdded}) {
      const std::string label = (drive.empty() ? "current drive" : drive) + " / " + writer.what;
      Scenario sc({{'B', "b", false}});
      TempDir elsewhere;
      fs::path linked = sc.File("b");
      if (drive.empty()) {
        // The scenario's directory becomes a link to where its files now lie.
        linked = sc.dir.path();
        fs::rename(linked, elsewhere / "data");
      } else {
        fs::create_directory(elsewhere / "data");
      }
      fs::create_directory_symlink(elsewhere / "data", linked);
      StartUnsortedData(sc, linked, drive);
      // The data files' bytes, without the hand-over file start-up reads.
      auto data_files = [&] {
        DirContent content = ContentOf(elsewhere / "data");
        content.erase("CHAIN.tw");
        return content;
      };
      const DirContent before = data_files();

      sc.Type(DumpAfterEach(writer.keys));
      bool refused = false;
      sc.console.set_on_dump(
          [&](const HeadlessConsole&) { refused = refused || sc.Shows(kRefused); });
      sc.Run();
      EXPECT_FALSE(refused) << label;
      EXPECT_NE(data_files(), before) << label;
      EXPECT_TRUE(fs::is_symlink(linked)) << label;
    }
  }
}

}  // namespace
}  // namespace tw::test
