// The first run: the default data directory, when the program makes it,
// holds the data set "Start New Data Files" makes; a directory the user
// names, or one already there, is never filled.

#include "cli/FirstRun.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "cli/Home.h"
#include "cli/HomeSettings.h"
#include "support/Command.h"
#include "support/Scenario.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using test::Scenario;
using testing::Homes;
using testing::TempDir;

// Every file of a directory with its bytes.
std::map<std::string, std::string> Contents(const fs::path& dir) {
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    contents[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return contents;
}

// The names in a directory, of files and directories alike.
std::set<std::string> NamesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

// The data files of a directory by their names in lower case: any spelling
// names the file.
std::map<std::string, std::string> DataSetIn(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (auto& [name, bytes] : Contents(dir)) {
    std::string folded = name;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    files[folded] = bytes;
  }
  return files;
}

// The data directory utilities choice 8 leaves behind on an empty drive,
// its history empty: the utility's begins with the backup it took, a set
// made at a first start has no backup to name.
std::map<std::string, std::string> MadeByStartNewDataFiles() {
  Scenario sc;
  test::SkipBanner(sc);
  sc.Type("3{Enter}8{Enter}y{Enter}");
  sc.Run();
  std::map<std::string, std::string> files = DataSetIn(sc.dir.path());
  EXPECT_NE(files["history.dat"], "");
  files["history.dat"] = "";
  return files;
}

std::string Hint(const fs::path& dir) {
  return dir.string() +
         " is empty; make the data files with \"Start New Data Files\" (main menu 3, then 8)";
}

TEST(FirstRun, AMissingDefaultDirectoryIsMadeHoldingANewDataSet) {
  const std::map<std::string, std::string> expected = MadeByStartNewDataFiles();
  ASSERT_EQ(expected.size(), 24u);  // the 23 data files and the history
  TempDir start;
  const struct {
    Settings settings;
    fs::path parent;
  } cases[] = {
      {Homes(std::nullopt, "xdg", "/nowhere"), start / "xdg"},
      {Homes("", "", (start / "user").string()), start / "user" / ".local" / "share"},
  };
  for (const auto& c : cases) {
    HomeResult home = ResolveHome(std::nullopt, c.settings, start.path());
    ASSERT_EQ(home.path, c.parent / "tallywix") << home.error;
    EXPECT_EQ(DataSetIn(home.path), expected) << home.path;
    EXPECT_EQ(home.hint, "");
    // Nothing of the making is left beside it.
    EXPECT_EQ(NamesIn(c.parent), std::set<std::string>{"tallywix"});
  }
}

TEST(FirstRun, DirectoriesTheUserNamesOrThatExistAreLeftAsTheyAre) {
  TempDir start;
  fs::create_directories(start / "xdg" / "tallywix");
  fs::create_directory(start / "empty");
  fs::create_directory(start / "notes");
  start.Write("notes/config.tw", "B:,1,7,0,0,7,15,0,15\r\n");
  fs::create_directory(start / "books");
  start.Write("books/CHECK1.DAT", "");
  const struct {
    std::optional<std::string> dir;
    Settings settings;
    fs::path expected;
    std::set<std::string> files;
    bool hint;
  } cases[] = {
      // Named on the command line: a hint only when it holds nothing, since a
      // config.tw there may put the data files on a drive letter.
      {"empty", Homes(std::nullopt, "xdg", ""), start / "empty", {}, true},
      {"notes", Homes(std::nullopt, "xdg", ""), start / "notes", {"config.tw"}, false},
      {"books", Homes(std::nullopt, "xdg", ""), start / "books", {"CHECK1.DAT"}, false},
      // The default directory, already there, empty.
      {std::nullopt, Homes(std::nullopt, "xdg", ""), start / "xdg" / "tallywix", {}, false},
      // TALLYWIX_HOME names a directory: made when missing, never filled.
      {std::nullopt, Homes("mine", "xdg", ""), start / "mine", {}, false},
  };
  for (const auto& c : cases) {
    HomeResult home = ResolveHome(c.dir, c.settings, start.path());
    ASSERT_EQ(home.path, c.expected) << home.error;
    EXPECT_EQ(NamesIn(home.path), c.files) << home.path;
    EXPECT_EQ(home.hint, c.hint ? Hint(c.expected) : "") << home.path;
  }
}

TEST(FirstRun, TheDirectoryTakesItsNameOnlyWhenFilled) {
  TempDir parent;
  const fs::path dir = parent / "tallywix";
  bool filled = false;
  std::string why = MakeFilledDirectory(dir, [&](const fs::path& building) {
    // A kill now leaves no directory under the final name.
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_EQ(building.parent_path(), parent.path());
    std::ofstream(building / "check1.dat") << "x";
    filled = true;
  });
  EXPECT_EQ(why, "");
  EXPECT_TRUE(filled);
  EXPECT_EQ(NamesIn(dir), std::set<std::string>{"check1.dat"});
  EXPECT_EQ(NamesIn(parent.path()), std::set<std::string>{"tallywix"});
  // Private data: only the owner may look in.
  EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(FirstRun, AFailedFillLeavesNothingBehind) {
  TempDir parent;
  const fs::path dir = parent / "deep" / "tallywix";
  std::string why = MakeFilledDirectory(dir, [](const fs::path& building) {
    std::ofstream(building / "check1.dat") << "x";
    RaiseError(err::kDiskFull, "cannot write GROUP1.dat: No space left on device");
  });
  EXPECT_EQ(why, "cannot write GROUP1.dat: No space left on device");
  EXPECT_FALSE(fs::exists(dir));
  EXPECT_EQ(NamesIn(parent / "deep"), std::set<std::string>{});

  // Refused as the data directory, with the reason.
  parent.Write("file", "");
  HomeResult home = ResolveHome(std::nullopt, Homes("", "file", ""), parent.path());
  EXPECT_TRUE(home.path.empty());
  EXPECT_EQ(
      home.error.rfind(
          "cannot create the data directory " + (parent / "file" / "tallywix").string() + ": ", 0),
      0u)
      << home.error;
}

TEST(FirstRun, ADirectoryAnotherRunMadeMeanwhileStands) {
  TempDir parent;
  const fs::path dir = parent / "tallywix";
  std::string why = MakeFilledDirectory(dir, [&](const fs::path& building) {
    fs::create_directory(dir);
    std::ofstream(dir / "theirs.dat") << "kept";
    std::ofstream(building / "mine.dat") << "dropped";
  });
  EXPECT_EQ(why, "");
  EXPECT_EQ(Contents(dir), (std::map<std::string, std::string>{{"theirs.dat", "kept"}}));
  EXPECT_EQ(NamesIn(parent.path()), std::set<std::string>{"tallywix"});
}

// The real binaries of the pair, through the one command line they share:
// the first run, and the hint on standard error.
TEST(FirstRun, BothProgramsStartOnAFilledDefaultDirectoryAndHintOnAnEmptyNamedOne) {
  const std::map<std::string, std::string> data_set = MadeByStartNewDataFiles();
  for (const auto& [name, binary] :
       {std::pair{"tallywix", TALLYWIX_BINARY}, std::pair{"plot510", PLOT510_BINARY}}) {
    TempDir scratch;
    scratch.Write("keys.txt", "x");
    const std::string run = "env -u TALLYWIX_HOME -u XDG_DATA_HOME HOME=" +
                            test::ShellQuoted((scratch / "user").string()) + " " +
                            test::ShellQuoted(binary) + " --keys " +
                            test::ShellQuoted((scratch / "keys.txt").string());
    const std::string errors = " 2>" + test::ShellQuoted((scratch / "errors.txt").string());
    int status = -1;
    test::RunCommand(run + errors, &status);
    EXPECT_EQ(status, 3) << name;
    EXPECT_EQ(scratch.Read("errors.txt"), "") << name;
    EXPECT_EQ(DataSetIn(scratch / "user/.local/share/tallywix"), data_set) << name;

    fs::create_directory(scratch / "empty");
    test::RunCommand(run + " " + test::ShellQuoted((scratch / "empty").string()) + errors, &status);
    EXPECT_EQ(status, 3) << name;
    EXPECT_EQ(scratch.Read("errors.txt"),
              name + std::string(": ") + Hint(scratch / "empty") + "\n");
    // Nothing of the data set was made there.
    for (const auto& [file, bytes] : Contents(scratch / "empty"))
      EXPECT_EQ(bytes, "") << name << " made " << file;
  }
}

}  // namespace
}  // namespace tw
