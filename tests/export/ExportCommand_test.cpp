// `tallywix export`: where it finds the data and puts the files, what it
// prints, and that it replaces its own files whole and never a data file.

#include "cli/ExportCommand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <sstream>

#include "export/ExportFixture.h"
#include "support/Command.h"
#include "support/FaultySystemCalls.h"
#include "text/ErrorCode.h"

namespace tw::test {
namespace {

// Every file under `dir` with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& dir) {
  // Keyed by path relative to `dir`, so two snapshots compare equal when no file was added,
  // removed or changed.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), dir).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// The third entry is deleted, so an export has something to list as left out. Tests run the built
// program through RunTallywix to see its output and status; those that need their own settings,
// start directory, process id or system calls call RunExport or Export in this process.
class ExportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    data.AccountNames({"Joint"});
    data.Groups(1, {"Food"});
    data.Checks(
        1, {MakeEntry('D', 1, 2, 85, 100.00, "Pay"), MakeEntry('C', 1, 3, 85, 30.00, "Shop", 1, 1),
            MakeEntry('Z', 1, 4, 85, 1.00, "Gone")});
  }
  std::string Dir() const { return ShellQuoted(data.dir.path().string()); }
  ExportData data;
};

TEST_F(ExportCommand, WritesIntoTheDataDirectoryAndSaysWhat) {
  std::map<std::string, std::string> before = Contents(data.dir.path());
  BinaryRun run = RunTallywix("export " + Dir());
  ASSERT_EQ(run.status, 0) << run.output;
  std::string dir = data.dir.path().string();
  // rfind from position 0 is a test for a prefix: the journal comes first, then the bills, then
  // the CSV files.
  EXPECT_EQ(run.output.rfind("wrote " + dir + "/tallywix.journal\nwrote " + dir +
                                 "/tallywix.bills.journal\nwrote " + dir + "/csv/check1.csv\n",
                             0),
            0u)
      << run.output;
  EXPECT_NE(run.output.find("wrote " + dir +
                            "/csv/invcat.csv\n"
                            "left out check1.dat entry 3 (Z 1/4/85 $1.00 Gone): deleted\n"),
            std::string::npos)
      << run.output;
  // The data files are as they were; only the export's files are new.
  std::map<std::string, std::string> after = Contents(data.dir.path());
  for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;
  // Two journals and 23 CSV files. There is no budget file here, so no budgets journal adds to the
  // count.
  EXPECT_EQ(after.size(), before.size() + 2 + 23);
}

TEST_F(ExportCommand, PutsTheFilesWhereItIsTold) {
  TempDir out;
  BinaryRun run = RunTallywix("export --journal " + ShellQuoted((out / "books.ledger").string()) +
                              " --csv=" + ShellQuoted((out / "tables").string()) + " " + Dir());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(out / "books.ledger"));
  // The bills journal takes its name from the journal's, with .bills put before the extension.
  EXPECT_TRUE(std::filesystem::exists(out / "books.bills.ledger"));
  EXPECT_TRUE(std::filesystem::exists(out / "tables/unpaid.csv"));
  EXPECT_FALSE(std::filesystem::exists(data.Journal()));
  EXPECT_NE(out.Read("books.ledger").find("-f books.ledger -f books.bills.ledger"),
            std::string::npos);
}

TEST_F(ExportCommand, FindsTheDataDirectoryAsTheProgramDoes) {
  // `start` plays the directory the command is run from and holds no data, so the data must be
  // found through tallywix_home. The journal goes to `start`, while the CSV files, given no place,
  // stay beside the data.
  TempDir start;
  Settings settings;
  settings.tallywix_home = data.dir.path().string();
  std::ostringstream out, err;
  // Relative paths are taken from where the command was started.
  EXPECT_EQ(RunExport({"--journal", "j.journal"}, settings, start.path(), out, err), 0)
      << err.str();
  EXPECT_TRUE(std::filesystem::exists(start / "j.journal"));
  EXPECT_TRUE(std::filesystem::exists(data.dir / "csv/check1.csv"));
  EXPECT_NE(out.str().find("wrote " + (start / "j.journal").string() + "\n"), std::string::npos);
}

TEST_F(ExportCommand, RefusesWhatItCannotDo) {
  TempDir empty;
  // Status 2 is for a command line that cannot be used, including a directory that does not exist;
  // status 1 is for a directory or file name the export refuses after that. Messages need match
  // only at their start.
  struct Case {
    std::string args;
    int status;
    std::string message;
  } cases[] = {
      {"export --bogus " + Dir(), 2, "usage: tallywix export [--journal FILE] [--csv DIR] [DIR]"},
      {"export " + Dir() + " " + Dir(), 2, "usage: tallywix export"},
      {"export --journal", 2, "usage: tallywix export"},
      {"export /no/such/dir", 2, "tallywix export: no such directory: /no/such/dir"},
      {"export " + ShellQuoted(empty.path().string()), 1,
       "tallywix export: no Tallywix data files in " + empty.path().string()},
      {"export --journal " + ShellQuoted((data.dir / "CHECK1.DAT").string()) + " " + Dir(), 1,
       "tallywix export: will not write " + (data.dir / "CHECK1.DAT").string() +
           ": a data file's name"},
  };
  std::map<std::string, std::string> before = Contents(data.dir.path());
  for (const Case& c : cases) {
    BinaryRun run = RunTallywix(c.args + " 2>&1");
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_EQ(run.output.rfind(c.message, 0), 0u) << c.args << "\n" << run.output;
  }
  // Checked after all the cases: a refusal must leave no half of an export behind, not even for
  // the case that names a good data directory.
  EXPECT_EQ(Contents(data.dir.path()), before);
  EXPECT_TRUE(empty.Names().empty());
}

// A data file that is a pipe or a link is refused by name, and nothing
// is exported.
TEST_F(ExportCommand, APipeOrALinkAtADataFileIsNamedAndNothingExported) {
  for (const std::string name : {"GROUP1.dat", "INVEST.DAT"}) {
    for (bool link : {false, true}) {
      ExportData linked;
      TempDir outside;
      // The file moves with its contents, so the link has a good target and is refused for being a
      // link.
      std::filesystem::rename(linked.dir / name, outside / name);
      if (link)
        std::filesystem::create_symlink(outside / name, linked.dir / name);
      else
        ASSERT_EQ(mkfifo((linked.dir / name).c_str(), 0600), 0);
      // An ordinary open for reading waits on a pipe that has no writer, so the export has to
      // notice the pipe before it reads.
      BinaryRun run = RunTallywix("export " + ShellQuoted(linked.dir.path().string()) + " 2>&1");
      EXPECT_EQ(run.status, 1) << name << link;
      EXPECT_EQ(run.output,
                "tallywix export: " + name +
                    (link ? " is a link, not a regular file\n" : " is not a regular file\n"));
      EXPECT_FALSE(std::filesystem::exists(linked.Journal())) << name << link;
    }
  }
}

TEST_F(ExportCommand, AnAccountNamesFileTheProgramCountsAsMissingIsMissingHereToo) {
  const std::filesystem::path names = data.dir / kAccountNamesFile;
  std::filesystem::remove(names);
  ASSERT_EQ(RunTallywix("export " + Dir()).status, 0);
  // The text to match: the journal as written with no names file at all. The runs below overwrite
  // it.
  const std::string without_names = data.dir.Read("tallywix.journal");
  // A names file is optional, so unlike a data file these do not stop the export. The last one is
  // 1,048,576 characters with no line end.
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a pipe", [&] { mkfifo(names.c_str(), 0644); }},
      {"a directory", [&] { std::filesystem::create_directory(names); }},
      {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", names); }},
      {"one endless line", [&] { data.dir.Write(kAccountNamesFile, std::string(1 << 20, 'x')); }},
  };
  for (const auto& c : cases) {
    // Removes a directory as well as a file, and of a link just the link, so /dev/zero is left
    // alone.
    std::filesystem::remove_all(names);
    c.make();
    BinaryRun run = RunTallywix("export " + Dir() + " 2>&1");
    EXPECT_EQ(run.status, 0) << c.what << "\n" << run.output;
    EXPECT_EQ(data.dir.Read("tallywix.journal"), without_names) << c.what;
  }
}

TEST_F(ExportCommand, ReplacesItsFilesWholeAndTouchesNoOther) {
  data.dir.Write("tallywix.journal", "old journal\n");
  // A second name for the old file's data: writing in place would change it here too, while a
  // rename puts a new file under the first name alone.
  std::filesystem::create_hard_link(data.Journal(), data.dir / "kept-old");
  // A file where the new one would first be made is never written through.
  std::string stray = ".tallywix.journal." + std::to_string(getpid()) + ".0.tmp";
  data.dir.Write(stray, "someone else's\n");
  // Runs in this process, so the process id in the stray name is the one the export would use.
  data.Export();
  EXPECT_EQ(data.dir.Read("tallywix.journal").rfind("; The Tallywix data in", 0), 0u);
  EXPECT_EQ(data.dir.Read("kept-old"), "old journal\n");  // replaced, not rewritten in place
  EXPECT_EQ(data.dir.Read(stray), "someone else's\n");
  for (const std::string& name : data.dir.Names())
    EXPECT_TRUE(!name.ends_with(".tmp") || name == stray) << name;
}

TEST_F(ExportCommand, AFailedWriteLeavesTheOldFileAndNoNewOne) {
  // A full disk stops the writing, a refused rename the last step, when the temporary file is
  // already written and has to be removed.
  struct Case {
    testing::Call call;
    int errno_value;
    int code;
  } cases[] = {
      {testing::Call::kPWrite, ENOSPC, err::kDiskFull},
      {testing::Call::kRename, EACCES, err::kWriteProtected},
  };
  for (const Case& c : cases) {
    data.dir.Write("tallywix.journal", "old journal\n");
    auto calls = std::make_shared<testing::FaultySystemCalls>();
    ExportOptions options;
    options.calls = calls;
    // Reading the data makes no writes or renames: the first is the journal's.
    calls->FailNext(c.call, c.errno_value);
    try {
      data.Export(options);
      ADD_FAILURE() << "no error";
    } catch (const DeviceError& error) {
      EXPECT_EQ(error.code(), c.code);
      // The message names the journal itself, not the temporary file.
      EXPECT_NE(std::string(error.what()).find("cannot write " + data.Journal().string()),
                std::string::npos)
          << error.what();
    }
    EXPECT_EQ(data.dir.Read("tallywix.journal"), "old journal\n");
    for (const std::string& name : data.dir.Names()) EXPECT_FALSE(name.ends_with(".tmp")) << name;
  }
}

}  // namespace
}  // namespace tw::test
