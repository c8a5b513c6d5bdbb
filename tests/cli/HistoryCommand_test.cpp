// `tallywix history` and `tallywix undo` as the user runs them: the saves
// in words, one save whole, the undo and its dry run, the import taken
// back, and the mistakes and bad histories that get a message and write
// nothing.

#include <gtest/gtest.h>

#include <fstream>

#include "checking/EntryKeys.h"
#include "records/DataSet.h"
#include "support/Command.h"
#include "support/DirContent.h"
#include "support/TempDir.h"

namespace tw::test {
namespace {

using tw::testing::ContentOf;
using tw::testing::DirContent;

class HistoryCommand : public ::testing::Test {
 protected:
  // Account 1 with two checks and a deposit; an entry, a change of the
  // first check's amount and its delete are saved.
  void SetUp() override {
    StartWithGroups(sc);
    AddEntries(sc.File("check1.dat"),
               {MakeEntry('C', 1, 10, 85, 40, "Grocer", 1, 101), MakeEntry('D', 1, 12, 85, 100),
                MakeEntry('C', 1, 14, 85, 25, "Baker", 2, 102)},
               35, 102);
    before_saves = ContentOf(sc.dir.path());
    sc.Type("1{Enter}" + Type("C") +
            FullForm{.check = "103", .to = "Rent", .amount = "800"}.Keys() + "{Esc}" +
            "3{Enter}C1{Enter}{Tab}{Tab}{Tab}{Tab}" + Slot("55", 9) + "{Enter}{Esc}" +
            "4{Enter}C1{Enter}Y{Enter}{Esc}");
    sc.Run(Destination::kCheckingMenu);
  }
  // The binary with `args`, the data directory last; standard error joins
  // the output.
  BinaryRun Run(const std::string& args) {
    BinaryRun run;
    run.output = RunCommand("env -u TALLYWIX_HOME TZ=UTC " + ShellQuoted(TALLYWIX_BINARY) + " " +
                                args + " " + ShellQuoted(sc.dir.path().string()) + " 2>&1",
                            &run.status);
    return run;
  }
  Scenario sc;
  DirContent before_saves;
};

TEST_F(HistoryCommand, ListsTheSavesNewestFirstInWords) {
  const BinaryRun run = Run("history");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "3  01-15-2027 08:00  delete\n"
            "      check 101 Grocer 55.00 deleted\n"
            "      balance -780.00 \u2192 -725.00\n"
            "2  01-15-2027 08:00  change\n"
            "      check 101 Grocer: 40.00 \u2192 55.00\n"
            "      balance -765.00 \u2192 -780.00\n"
            "      last check number 103 \u2192 101\n"
            "1  01-15-2027 08:00  entry\n"
            "      check 103 Rent 800.00 entered\n"
            "      balance 35.00 \u2192 -765.00\n"
            "      last check number 102 \u2192 103\n");
}

TEST_F(HistoryCommand, TheLimitTheAccountAndOneSaveWhole) {
  BinaryRun run = Run("history --limit 1");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "3  01-15-2027 08:00  delete\n"
            "      check 101 Grocer 55.00 deleted\n"
            "      balance -780.00 \u2192 -725.00\n"
            "Older saves follow (--limit N shows more, --limit 0 all).\n");
  run = Run("history --account 2");
  EXPECT_EQ(run.output, "No save of account 2 in the history.\n");
  run = Run("history --account=1 --limit=0");
  EXPECT_TRUE(run.output.starts_with("3  01-15-2027 08:00  delete\n")) << run.output;
  EXPECT_NE(run.output.find("\n1  01-15-2027 08:00  entry\n"), std::string::npos) << run.output;
  run = Run("history --show 2");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("    check1.dat (230 \u2192 230 bytes)\n"
                            "      record 1: the header of check1.dat\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("      * amount            40.00                         55.00\n"
                            "        remarks           Grocer                        Grocer\n"),
            std::string::npos)
      << run.output;
}

TEST_F(HistoryCommand, UndoTakesBackAndADryRunWritesNothing) {
  const DirContent saved = ContentOf(sc.dir.path());
  BinaryRun run = Run("undo --dry-run --to 1");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.output.starts_with("Would take back, newest first:\n3  ")) << run.output;
  EXPECT_TRUE(run.output.ends_with("Dry run: nothing taken back.\n")) << run.output;
  EXPECT_EQ(ContentOf(sc.dir.path()), saved);

  run = Run("undo --to 1");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(run.output.ends_with(
      "Taken back: the undo is save 4 in the history (tallywix undo takes it back in turn).\n"))
      << run.output;
  DirContent expected = before_saves;
  expected.erase(kHistoryFile);
  EXPECT_EQ(ContentOf(sc.dir.path(), {kHistoryFile}), expected);
  EXPECT_NE(Run("history --limit 1").output.find("undo of 3, 2, 1"), std::string::npos);
}

TEST_F(HistoryCommand, AnImportIsOneSaveTakenBackWhole) {
  const DirContent before = ContentOf(sc.dir.path(), {kHistoryFile});
  TempDir statement;
  statement.Write("bank.csv", "01/20/1985,Shop,-12.34\n01/21/1985,Pay,500.00\n");
  BinaryRun run = Run("import --csv-columns date,payee,amount --date-format %m/%d/%Y " +
                      ShellQuoted((statement / "bank.csv").string()));
  ASSERT_EQ(run.status, 0) << run.output;
  run = Run("history --limit 1");
  EXPECT_NE(run.output.find("  import\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("withdrawal 1/20/85 Shop 12.34 entered"), std::string::npos)
      << run.output;
  run = Run("undo");
  EXPECT_EQ(run.status, 0) << run.output;
  // The statement the import recorded for the reconcile is taken back too:
  // its file, made by that first use, is cut back to nothing.
  EXPECT_EQ(sc.dir.Read(kStatementsFile), "");
  EXPECT_EQ(ContentOf(sc.dir.path(), {kHistoryFile, kStatementsFile}), before);
}

TEST_F(HistoryCommand, MistakesAndBadHistoriesGetAMessageAndWriteNothing) {
  const std::string history = sc.dir.Read(kHistoryFile);
  struct Case {
    const char* args;
    std::string history;  // what HISTORY.DAT holds
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"history --limit x", history, 2, "usage: tallywix history"},
      {"history --bogus", history, 2, "usage: tallywix history"},
      {"undo --to 0", history, 2, "usage: tallywix undo"},
      {"undo --limit 3", history, 2, "usage: tallywix undo"},
      {"history --show 9", history, 1, "tallywix history: there is no save 9 in the history"},
      {"undo --to 9", history, 1,
       "tallywix undo: refused: there is no save 9 in the history (it holds 1 to 3)"},
      {"history", std::string(600, 'x'), 1,
       "tallywix history: HISTORY.DAT does not add up: its first record is not the header of a "
       "history"},
      {"undo", std::string(600, 'x'), 1, "tallywix undo: refused: HISTORY.DAT does not add up"},
      // Its newest save cut short is left out; the one before it wrote what
      // the newest changed since.
      {"undo", history.substr(0, history.size() - 100), 1,
       "tallywix undo: refused: HISTORY.DAT is not the history of these files"},
  };
  for (const Case& c : cases) {
    sc.dir.Write(kHistoryFile, c.history);
    const DirContent before = ContentOf(sc.dir.path());
    const BinaryRun run = Run(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << ": " << run.output;
    EXPECT_EQ(ContentOf(sc.dir.path()), before) << c.args;
  }
}

// An undo across a sort points at the backup the sort took: the command
// looks for the backups where the program keeps them.
TEST_F(HistoryCommand, AnUndoAcrossASortNamesTheBackupTheSortTook) {
  TempDir state;
  const std::string env = "env -u TALLYWIX_HOME TZ=UTC TALLYWIX_TODAY=01-15-1985 XDG_STATE_HOME=" +
                          ShellQuoted(state.path().string()) + " ";
  const std::string dir = ShellQuoted(sc.dir.path().string());
  std::ofstream(state.path() / "keys.txt") << "x3{Enter}2{Enter}";  // utilities, sort
  int status = -1;
  RunCommand(env + ShellQuoted(TALLYWIX_BINARY) + " --keys " +
                 ShellQuoted((state.path() / "keys.txt").string()) + " " + dir + " >/dev/null 2>&1",
             &status);
  const std::string run =
      RunCommand(env + ShellQuoted(TALLYWIX_BINARY) + " undo " + dir + " 2>&1", &status);
  EXPECT_EQ(status, 1) << run;
  EXPECT_NE(run.find((state.path() / "tallywix" / "backups").string()), std::string::npos) << run;
  EXPECT_EQ(run.find("has gone"), std::string::npos) << run;
}

}  // namespace
}  // namespace tw::test
