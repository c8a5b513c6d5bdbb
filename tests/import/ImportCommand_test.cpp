// `tallywix import` as the user runs it: where it finds the data and the
// account, what it prints, and what it saves or leaves alone.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "import/Fixtures.h"
#include "store/DirectoryLock.h"
#include "store/NewFiles.h"
#include "store/Rollback.h"
#include "support/Command.h"
#include "support/Locks.h"
#include "support/Scenario.h"
#include "support/Tmux.h"

namespace tw::test {
namespace {

// Runs the real binary through the shell against a data directory of its own. Googletest builds a
// new object for each test, so no test sees the entries another one saved; within a test,
// successive imports do add up.
class ImportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the data files have to exist before group names and the account's header
    // are written into them.
    StartDataFiles(sc.dir.path());
    AddNames(sc.File("GROUP1.dat"), {"Food", "Groceries"});
    // The account starts with no entries, a balance of 1000.00 and 1040 as its last check number.
    // Its header then says next_record 2, as record 1 is the header itself; the tests count from
    // there, so seven entries make it 9.
    AddEntries(sc.File("check1.dat"), {}, 1000.00, 1040);
  }

  // The binary with `args` after "import" and the data directory, `env`
  // before it; standard error joins the output.
  BinaryRun Import(const std::string& args, const std::string& env = "", bool with_dir = true) {
    // The variables are removed first so that settings of the person running the tests cannot lead
    // the import to other data. `env` comes after the removals, which lets a test set a drive
    // again or put a command such as timeout in front of the binary. Standard input is /dev/null,
    // so a read from it ends at once instead of waiting. `args` goes to the shell as it is:
    // callers have to quote their paths.
    std::string command =
        "env -u TALLYWIX_HOME -u TALLYWIX_DRIVE_A -u TALLYWIX_DRIVE_B -u TALLYWIX_DRIVE_C "
        "-u TALLYWIX_DRIVE_D " +
        env + " " + ShellQuoted(TALLYWIX_BINARY) + " import " + args + " " +
        (with_dir ? Dir() : "") + " 2>&1 </dev/null";
    BinaryRun run;
    run.output = RunCommand(command, &run.status);
    return run;
  }
  std::string Dir() const { return ShellQuoted(sc.dir.path().string()); }
  // Quoted for the shell, since the fixtures lie under the source directory, whose path may hold
  // spaces.
  static std::string File(const std::string& name) { return ShellQuoted(Fixture(name)); }

  Scenario sc;
};

TEST_F(ImportCommand, ImportsAnOfxStatementAndSaysWhatItDid) {
  // The statement holds the same coffee twice on one day. Both are new, because an incoming entry
  // is matched against what the file held before and not against its neighbours.
  BinaryRun run = Import(File("statement.ofx"));
  ASSERT_EQ(run.status, 0) << run.output;
  // The whole output is compared. 1000.00 - 4.50 - 4.50 - 250.00 + 1500.00 - 75.25 - 1234.56 +
  // 0.42 gives 931.61. The five unassigned are the entries of money out; the deposit and the
  // interest take no group. Number 12345 is too long for a check, so it becomes a withdrawal with
  // the number before its payee, and the Montréal payee is cut at 25 characters.
  EXPECT_EQ(run.output,
            Fixture("statement.ofx") +
                " into account 1 (check1.dat)\n"
                "New (7):\n"
                "  01/03/24  W            4.50  Corner Coffee  group 0  unassigned\n"
                "  01/03/24  W            4.50  Corner Coffee  group 0  unassigned\n"
                "  01/05/24  C 1042     250.00  Landlord LLC  group 0  unassigned\n"
                "  01/10/24  D         1500.00  ACME PAYROLL\n"
                "  01/12/24  W           75.25  #12345 Big Number Check  group 0  "
                "unassigned\n"
                "  01/20/24  W         1234.56  \u00c9lectricit\u00e9 de Montr\u00e9al H  "
                "group 0  unassigned\n"
                "  01/31/24  I            0.42  Interest\n"
                "7 added, 0 skipped as already there, 0 refused (1 zero amount "
                "skipped), 5 unassigned\n"
                "New balance 931.61 (the statement's ending balance: 931.61)\n");
  EXPECT_EQ(sc.Header("check1.dat").next_record, 9);
  // Entry counts from 1 after the header, so 3 is the Landlord check.
  EXPECT_EQ(sc.Entry("check1.dat", 3).check_number, 1042);

  // The same file again: each entry finds its own match, the two coffees one apiece, and nothing
  // is added.
  run = Import(File("statement.ofx"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("0 added, 7 skipped as already there, 0 refused"), std::string::npos)
      << run.output;
  EXPECT_EQ(sc.Header("check1.dat").next_record, 9);
}

TEST_F(ImportCommand, ADryRunListsWhatItWouldAddAndChangesNothing) {
  // Bytes and file names are both taken beforehand, so the test would also notice a lock, rollback
  // or work file that the dry run left behind.
  std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
  std::set<std::string> names = sc.dir.Names();
  BinaryRun run = Import("--dry-run --group 2 " + File("statement.ofx"));
  ASSERT_EQ(run.status, 0) << run.output;
  // --group fills in the group for money out; the deposit on the next line shows none.
  EXPECT_NE(run.output.find("  01/05/24  C 1042     250.00  Landlord LLC  group 2\n"
                            "  01/10/24  D         1500.00  ACME PAYROLL\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Dry run: nothing saved.\n7 to add, 0 skipped as already there"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Balance after the import 931.61"), std::string::npos);
  EXPECT_EQ(sc.Bytes("check1.dat"), before);
  EXPECT_EQ(sc.dir.Names(), names);
}

TEST_F(ImportCommand, BadLinesSaveNothingUnlessSkipBad) {
  std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
  const std::string layout = "--csv-columns date,payee,amount --skip 1 ";
  // bad.csv has one good line, eight faulty ones and a zero amount. Without --skip-bad the faulty
  // lines hold back the good one too, and the exit status is 1.
  BinaryRun run = Import(layout + File("bad.csv"));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find(Fixture("bad.csv") + ":6: amount: \"12.3x\" is not a number\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Nothing saved: 8 lines refused (--skip-bad saves the others).\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(sc.Bytes("check1.dat"), before);

  // The refused lines are still listed, but the run counts as a success. The one good line takes
  // 1.00 from 1000.00, and next_record goes from 2 to 3.
  run = Import("--skip-bad " + layout + File("bad.csv"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find(Fixture("bad.csv") + ":3: date:"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("1 added, 0 skipped as already there, 8 refused (1 zero amount "
                            "skipped), 1 unassigned\nNew balance 999.00\n"),
            std::string::npos)
      << run.output;
  // Had the first run saved the good line after all, it would be skipped here as already there.
  EXPECT_EQ(sc.Header("check1.dat").next_record, 3);
}

TEST_F(ImportCommand, EveryCsvOptionOnTheCommandLine) {
  // A tab-separated cp1252 file, newest first, day-first two-digit-year
  // dates, a decimal comma with thousands points, debit and credit columns,
  // a check number and a column not used.
  BinaryRun run = Import(
      "--csv-columns date,check,payee,debit,credit,_ --date-format %d/%m/%y --delimiter tab "
      "--skip 1 --decimal-comma --encoding cp1252 " +
      File("cp1252.csv"));
  // 1000.00 - 4.50 - 1250.00 + 2500.00 - 12.30 gives 2233.20. The deposit is not among the three
  // unassigned.
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("4 added, 0 skipped as already there, 0 refused (1 zero amount "
                            "skipped), 3 unassigned\nNew balance 2233.20\n"),
            std::string::npos)
      << run.output;
  struct Expected {
    char type;
    int day;
    double amount;
    int check;
    char tax;
    std::string payee;
  };
  // The rows are in date order although the file is newest first. An entry that is no check
  // carries the account's last check number, 1040, and stays at it after check 107 has gone in.
  // \x82 is the é of code page 437, in which the remarks are stored.
  const Expected expected[] = {
      {'W', 3, 4.50, 1040, 'N', "Caf\x82 \"Zur Sonne\""},
      {'C', 5, 1250.00, 107, 'N', "Miete Januar"},
      {'D', 10, 2500.00, 1040, ' ', "Gehalt"},
      {'W', 20, 12.30, 1040, 'N', "O'Brien's Pub"},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    EntryRecord entry = sc.Entry("check1.dat", i + 1);
    EXPECT_EQ(entry.type, expected[i].type);
    EXPECT_EQ(entry.month, 1);
    EXPECT_EQ(entry.day, expected[i].day);
    EXPECT_EQ(entry.year, 24);
    EXPECT_EQ(entry.amount, expected[i].amount);
    EXPECT_EQ(entry.check_number, expected[i].check);
    EXPECT_EQ(entry.tax_flag, expected[i].tax);
    EXPECT_EQ(entry.verified_flag, 'N');
    // Remarks fill a fixed 25 bytes, padded with spaces. The subtraction is unsigned, so an
    // expected payee must not be longer than that.
    EXPECT_EQ(entry.remarks, expected[i].payee + std::string(25 - expected[i].payee.size(), ' '));
  }
  // Check 107 is below the last number used: the header keeps 1040.
  std::int16_t last_check = 0;
  // The second argument receives the last check number from the header.
  sc.Header("check1.dat", &last_check);
  EXPECT_EQ(last_check, 1040);
}

TEST_F(ImportCommand, TheStatementFileIsNeverChanged) {
  TempDir statements;
  struct Case {
    const char* fixture;
    const char* options;
  };
  // The options end in a space because the path is put directly behind them. --skip-bad lets the
  // files with faulty lines get as far as saving.
  const Case cases[] = {
      {"statement.ofx", ""},
      {"bad.ofx", "--skip-bad "},
      {"bad.csv", "--skip-bad --csv-columns date,payee,amount --skip 1 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    std::filesystem::path copy = statements.path() / c.fixture;
    // A copy is used so that the fixture itself is not touched when its permissions change.
    std::filesystem::copy_file(Fixture(c.fixture), copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_read);
    // The time is read after the permissions are set, so the import is the one step between the
    // two readings.
    auto written = std::filesystem::last_write_time(copy);
    std::string bytes = statements.Read(c.fixture);
    BinaryRun run = Import(c.options + ShellQuoted(copy.string()));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(statements.Read(c.fixture), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(copy), written);
  }
  // Nothing was left beside the statements.
  EXPECT_EQ(statements.Names(), (std::set<std::string>{"bad.csv", "bad.ofx", "statement.ofx"}));
}

TEST_F(ImportCommand, TheAccountIsConfigTwsActiveOneUnlessNamed) {
  AddEntries(sc.File("check3.dat"), {}, 50.00);
  // The field after the drive is the active account, here 3. Both accounts have data files, so the
  // import has a real choice between them.
  sc.dir.Write("config.tw", "\"\",3,7,0,0,7,15,0,15\r\n");
  ASSERT_EQ(Import(File("card.qfx")).status, 0);
  // card.qfx adds two entries: account 3 goes from 2 to 4 while account 1 stays at 2.
  EXPECT_EQ(sc.Header("check3.dat").next_record, 4);
  EXPECT_EQ(sc.Header("check1.dat").next_record, 2);

  // config.tw still says 3; the option wins for this run.
  BinaryRun run = Import("--account 1 " + File("card.qfx"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("into account 1 (check1.dat)"), std::string::npos);
  EXPECT_EQ(sc.Header("check1.dat").next_record, 4);
}

TEST_F(ImportCommand, TheDataDriveOfConfigTwCountsAndChainTwIsLeftAlone) {
  // Two complete data sets exist, one in the home directory and one in b, so an import that
  // ignored the drive would still succeed and show up in the wrong check1.dat.
  std::filesystem::create_directory(sc.dir.path() / "b");
  StartDataFiles(sc.dir.path() / "b");
  sc.dir.Write("config.tw", "B:,1,7,0,0,7,15,0,15\r\n");
  sc.dir.Write("CHAIN.tw", "\r\n");
  // The variable says which directory stands for drive B:. It reaches the binary because Import
  // puts it behind the removal of the same name.
  std::string drive_b = "TALLYWIX_DRIVE_B=" + ShellQuoted((sc.dir.path() / "b").string());
  BinaryRun run = Import(File("card.qfx"), drive_b);
  ASSERT_EQ(run.status, 0) << run.output;
  // The two card entries went to the drive; the home directory's account is as it was.
  EXPECT_EQ(sc.Header("b/check1.dat").next_record, 4);
  EXPECT_EQ(sc.Header("check1.dat").next_record, 2);
  // A start of the program could take CHAIN.tw for its own use; the import has to leave its
  // content as it found it.
  EXPECT_EQ(sc.dir.Read("CHAIN.tw"), "\r\n");
}

TEST_F(ImportCommand, SeveralOfxAccountsAreListedAndOneIsChosen) {
  // With several accounts and no choice made, the run fails and lists the numbers to choose from
  // instead of taking the first.
  BinaryRun run = Import(File("several-accounts.ofx"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("holds several accounts; name the one to import by its number:\n"
                            "  1111  checking  Bank account 1111\n"
                            "  2222  savings  Bank account 2222\n"),
            std::string::npos)
      << run.output;
  // The form with an equals sign is used here, the form with a space in the next test; both are
  // accepted.
  run = Import("--ofx-account=2222 " + File("several-accounts.ofx"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("2 added"), std::string::npos);
}

TEST_F(ImportCommand, StatementsSharingANumberAreChosenByType) {
  // The number alone fits both statements, so it is as open as giving none, and the message asks
  // for the type as well.
  BinaryRun run = Import("--ofx-account 7001234 " + File("joint.ofx"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("name the one to import by its number and type (7001234:TYPE):\n"
                            "  7001234  checking  Bank account 7001234\n"
                            "  7001234  savings  Bank account 7001234\n"),
            std::string::npos)
      << run.output;
  // The type is matched without regard to case: SAVINGS here and checking below both fit the
  // lower-case names of the list.
  run = Import("--ofx-account 7001234:SAVINGS " + File("joint.ofx"));
  ASSERT_EQ(run.status, 0) << run.output;
  // The account's balance and the statement's differ by 7000.00, and the run still succeeds: the
  // two are shown side by side, not enforced.
  EXPECT_NE(run.output.find("2 added, 0 skipped as already there, 0 refused\n"
                            "New balance 1504.12 (the statement's ending balance: 8504.12)\n"),
            std::string::npos)
      << run.output;
  // This dry run starts from the 1504.12 the savings import saved, not from 1000.00.
  run = Import("--ofx-account 7001234:checking --dry-run " + File("joint.ofx"));
  EXPECT_EQ(run.status, 0);
  // An empty balance is no balance.
  EXPECT_NE(run.output.find("Balance after the import 3146.63\n"), std::string::npos) << run.output;
  // An unfit type ends with 2, the status of a usage mistake, while an open choice ends with 1.
  EXPECT_EQ(Import("--ofx-account 7001234:brokerage " + File("joint.ofx")).status, 2);
}

TEST_F(ImportCommand, AHeaderIsSkippedAndSaidAndEveryLineRefusedFails) {
  TempDir statements;
  statements.Write("header.csv", "Date,Payee,Amount\n2024-01-03,Coffee,-4.50\n");
  statements.Write("bad.csv", "2024-13-01,a,-1\n2024-01-02,b,x\n");
  const std::string layout = "--csv-columns date,payee,amount ";
  // No --skip is given: the first line is recognised as a header by its words and passed over. The
  // output says so, which lets the user see that a line was left out.
  BinaryRun run = Import(layout + ShellQuoted((statements / "header.csv").string()));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("header.csv:1: names the columns: skipped as a header\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("1 added"), std::string::npos) << run.output;
  // With no usable line left, --skip-bad has nothing to save and a dry run nothing to show, so all
  // three runs end with 1.
  for (const char* options : {"--dry-run ", "--skip-bad ", ""}) {
    run = Import(options + layout + ShellQuoted((statements / "bad.csv").string()));
    EXPECT_EQ(run.status, 1) << options << run.output;
    EXPECT_NE(run.output.find("Nothing saved: every line was refused.\n"), std::string::npos)
        << run.output;
  }
}

TEST_F(ImportCommand, ADryRunSaysWhichAccountsNamedNoGroup) {
  TempDir statements;
  statements.Write("s.csv", "2024-01-03,Coffee,-4.50\n2024-01-04,Books,-12.00\n");
  // The payees are written Coffee and Books and the patterns in lower case: patterns match without
  // regard to case.
  statements.Write("s.rules",
                   "fields date, description, amount\nif coffee\n  account2 Expenses:Food\n"
                   "if books\n  account2 Expenses:Books\n");
  // Expenses:Food leads to group 1, named Food. Expenses:Books fits no group name, so Books falls
  // back to the 2 of --group, and the output says so beside the entry and again in the summary.
  BinaryRun run =
      Import("--dry-run --group 2 --rules " + ShellQuoted((statements / "s.rules").string()) + " " +
             ShellQuoted((statements / "s.csv").string()));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("  01/03/24  W            4.50  Coffee  group 1\n"
                            "  01/04/24  W           12.00  Books  group 2 (Expenses:Books "
                            "names no group)\n"
                            "Dry run: nothing saved.\n"
                            "Expenses:Books names no purchase group: 1 entry in group 2\n"),
            std::string::npos)
      << run.output;
}

TEST_F(ImportCommand, ADateOnlyOfxDateKeepsItsDayFarEastOfUtc) {
  // Kiritimati is 14 hours ahead of UTC. A bare date taken as noon UTC and turned into local time
  // would become 02:00 of the next day, and the entry of the 3rd would land on the 4th.
  BinaryRun run = Import(File("statement.ofx"), "TZ=Pacific/Kiritimati");
  ASSERT_EQ(run.status, 0) << run.output;
  EntryRecord first = sc.Entry("check1.dat", 1);
  EXPECT_EQ(first.month, 1);
  EXPECT_EQ(first.day, 3);
  EXPECT_EQ(first.year, 24);
}

TEST_F(ImportCommand, WhatCannotRunIsRefusedWithAMessage) {
  struct Case {
    std::string args;
    int status;
    std::string message;
    bool with_dir = true;
  };
  // The usage mistakes are found before the data directory is looked for.
  const Case cases[] = {
      {"", 2, "tallywix import: name the statement FILE\n", false},
      {"a b c", 2, "tallywix import: too many words: FILE and DIR at most\n", false},
      {"--account 11 x.csv", 2, "tallywix import: --account takes an account 1-10\n", false},
      {"--group 100 x.csv", 2, "tallywix import: --group takes a purchase group 0-99\n", false},
      {"--colour x.csv", 2, "tallywix import: unknown option --colour\n", false},
      {"x.csv --rules", 2, "tallywix import: --rules needs a value\n", false},
      {"/no/such.csv", 1, "tallywix import: /no/such.csv: No such file or directory\n"},
      {File("card.qfx") + " --csv-columns date,amount", 2,
       "tallywix import: " + Fixture("card.qfx") +
           " is an OFX file: the CSV options and rules do not apply to it\n"},
      {File("signed.csv"), 2,
       "tallywix import: a CSV file needs its columns named, or a rules file\n"
       "tallywix import: name its columns with --csv-columns LIST (date,payee,amount...) or "
       "give its rules with --rules FILE\n"},
      {"--account 4 --group 1 " + File("card.qfx"), 1,
       "tallywix import: purchase group 1: account 4 has 0 groups\n"},
  };
  for (const Case& c : cases) {
    BinaryRun run = Import(c.args, "", c.with_dir);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
    // Only the start is compared, so a message may be followed by further text; the output as a
    // whole is shown if the status is wrong.
    EXPECT_EQ(run.output.substr(0, c.message.size()), c.message) << c.args;
  }
}

TEST_F(ImportCommand, AFileThatIsNoRegularFileIsRefusedAtOnce) {
  TempDir files;
  const std::string pipe = (files / "statement.csv").string();
  // Opening a pipe for reading waits until someone opens it for writing, which nobody does here.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  // The pipe is tried both as the statement and as the rules file. /dev/zero opens without waiting
  // but has no end, so reading it whole would not finish.
  const struct {
    std::string args, refused;
  } cases[] = {
      {ShellQuoted(pipe), pipe},  // a pipe without a writer
      {"--rules " + ShellQuoted(pipe) + " " + File("signed.csv"), pipe},
      {"/dev/zero", "/dev/zero"},
  };
  const std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
  for (const auto& c : cases) {
    // timeout: a run that waited on the pipe would hold the tests for ever.
    BinaryRun run = Import(c.args, "timeout 30");
    // timeout reports 124 for a run it had to stop, so a 1 shows that the import gave up by
    // itself.
    EXPECT_EQ(run.status, 1) << c.args;
    EXPECT_EQ(run.output, "tallywix import: " + c.refused +
                              ": is not a regular file (a pipe or a device, say)\n")
        << c.args;
  }
  EXPECT_EQ(sc.Bytes("check1.dat"), before);
  // A refusal must also give the directory lock back, or the next run would be turned away.
  EXPECT_TRUE(LockFree(sc.dir.path()));
}

TEST_F(ImportCommand, AnImportKilledHalfWayIsUndoneByTheNext) {
  // A run was killed while it wrote: an entry and its header are in the
  // check file, and the rollback file tells what was there before.
  std::vector<std::uint8_t> header = sc.Bytes("check1.dat");
  // These are the name, the record length, the old size and the records to put back. The file has
  // no entries yet, so its bytes are the header record alone and their count is the old size.
  OldFile old{"check1.dat",
              kEntryRecordLength,
              static_cast<std::int64_t>(header.size()),
              {{kHeaderRecord, header}}};
  // The bytes were read before the next step changes the file; taken afterwards, they would
  // describe the half-saved state.
  sc.dir.Write(kRollbackFile, EncodeRollback({old}));
  // This coffee is identical to one in the statement, with the balance already lowered to 995.50.
  // Without the undo it would be skipped as already there and six would be added.
  AddEntries(sc.File("check1.dat"), {MakeEntry('W', 1, 3, 24, 4.50, "Corner Coffee")}, 995.50);

  BinaryRun run = Import(File("statement.ofx"));
  ASSERT_EQ(run.status, 0) << run.output;
  // rfind with position 0 matches at the start alone, so the notice has to come before all other
  // output.
  EXPECT_EQ(run.output.rfind("An unfinished save of an earlier run was undone first.\n", 0), 0u)
      << run.output;
  // Both coffees are new again: the half-saved one was taken back.
  EXPECT_NE(run.output.find("7 added, 0 skipped as already there"), std::string::npos)
      << run.output;
  EXPECT_FALSE(std::filesystem::exists(sc.File(kRollbackFile)));
  // Seven entries after the header make 9; a leftover entry would make it 10.
  EXPECT_EQ(sc.Header("check1.dat").next_record, 9);
}

// An import is a start too: what stands at the program's work names and is
// not its own is told of and left alone with what it points at; a rollback
// file naming a file outside the data set is set aside, never replayed; the
// work file a killed sort left goes; and the import goes on.
TEST_F(ImportCommand, WhatIsNotTheProgramsIsLeftAloneAndToldAndTheImportGoesOn) {
  testing::TempDir outside;
  outside.Write("victim.txt", "keep me");
  // The link takes a name the program uses for its own work. Following it to clean up would reach
  // the directory outside.
  std::filesystem::create_directory_symlink(outside.path(), sc.File(kNewSetReady));
  const std::string victim = "../" + outside.path().filename().string() + "/victim.txt";
  // The path climbs out of the data directory to its neighbour. An old size of 0 with no records
  // to put back means that a replay would cut victim.txt to nothing.
  sc.dir.Write(kRollbackFile, EncodeRollback({{victim, kEntryRecordLength, 0, {}}}));
  sc.dir.Write("SORT.DAT", "left by a killed sort");

  BinaryRun run = Import(File("statement.ofx"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.rfind("tallywix import: newset.ready (a link) is not the program's: left "
                             "alone\n"
                             "tallywix import: an unfinished save could not be undone: "
                             "rollback.twr names a file outside the data set; it is kept as "
                             "rollback.twr.refused\n",
                             0),
            0u)
      << run.output;
  EXPECT_NE(run.output.find("7 added, 0 skipped as already there"), std::string::npos)
      << run.output;
  // The link's target keeps both its file and the file's content, and the link itself is still in
  // place.
  EXPECT_EQ(outside.Names(), (std::set<std::string>{"victim.txt"}));
  EXPECT_EQ(outside.Read("victim.txt"), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink(sc.File(kNewSetReady)));
  EXPECT_FALSE(std::filesystem::exists(sc.File("SORT.DAT")));
  EXPECT_FALSE(std::filesystem::exists(sc.File(kRollbackFile)));
  // The rollback file is renamed, not deleted: its evidence is kept, and the old name is free for
  // the save that follows.
  EXPECT_TRUE(std::filesystem::exists(sc.File("rollback.twr.refused")));
  EXPECT_EQ(sc.Header("check1.dat").next_record, 9);
}

TEST_F(ImportCommand, TheLockRefusesAnImportWhileTallywixRuns) {
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed";
  std::vector<std::uint8_t> before = sc.Bytes("check1.dat");
  {
    // tallywix needs a terminal, which tmux supplies. exec makes it the pane's own process in
    // place of the shell, and waiting for its title ensures that it is up, with its lock taken,
    // before the import starts.
    TmuxPane pane("TALLYWIX_TODAY=01-15-1985 exec " + ShellQuoted(TALLYWIX_BINARY) + " " + Dir());
    ASSERT_TRUE(pane.WaitFor("Personal Finance Manager")) << pane.Capture();
    BinaryRun run = Import(File("statement.ofx"));
    EXPECT_EQ(run.status, 1) << run.output;
    // The process number differs from run to run, so the text before it and the text after it are
    // checked separately.
    EXPECT_EQ(
        run.output.rfind(
            "tallywix import: " + sc.dir.path().string() + " is in use by tallywix (process ", 0),
        0u)
        << run.output;
    EXPECT_TRUE(run.output.ends_with("): nothing imported\n")) << run.output;
    EXPECT_EQ(sc.Bytes("check1.dat"), before);
  }
  // Once tallywix has ended, the import runs.
  for (int i = 0; i < 200 && !LockFree(sc.dir.path()); ++i) usleep(50000);
  // The pane is gone by now, but its process may take a moment to end; the loop allows 200 waits
  // of 50 ms, 10 seconds in all.
  BinaryRun run = Import(File("statement.ofx"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(sc.Header("check1.dat").next_record, 9);
}

TEST_F(ImportCommand, ADataDriveAnotherProgramHoldsIsNotImportedInto) {
  std::filesystem::create_directory(sc.dir.path() / "b");
  StartDataFiles(sc.dir.path() / "b");
  sc.dir.Write("config.tw", "B:,1,7,0,0,7,15,0,15\r\n");
  std::vector<std::uint8_t> before = sc.Bytes("b/check1.dat");
  // The test process itself holds the drive's directory, and does so until the test ends. The home
  // directory stays free, so the refusal can come from the data drive alone.
  DirectoryLocks other;
  other.HoldHome(sc.dir.path() / "b");
  BinaryRun run =
      Import(File("card.qfx"), "TALLYWIX_DRIVE_B=" + ShellQuoted((sc.dir.path() / "b").string()));
  EXPECT_EQ(run.status, 1) << run.output;
  // The holder named in the message is this test program, so its name and process number are known
  // and the whole line can be compared.
  EXPECT_EQ(run.output, "tallywix import: " + (sc.dir.path() / "b").string() + " is in use by " +
                            OwnProgramName() + " (process " + std::to_string(getpid()) +
                            "): nothing imported\n");
  EXPECT_EQ(sc.Bytes("b/check1.dat"), before);
}

TEST_F(ImportCommand, ADirectoryWithoutDataFilesIsRefused) {
  TempDir empty;
  // Built by hand because Import would add the fixture's own data directory.
  std::string command = ShellQuoted(TALLYWIX_BINARY) + " import " + File("card.qfx") + " " +
                        ShellQuoted(empty.path().string()) + " 2>&1";
  int status = 0;
  std::string output = RunCommand(command, &status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(output.find("start new data files first"), std::string::npos) << output;
  // The refusal leaves nothing in the directory: neither new data files nor a lock file.
  EXPECT_TRUE(empty.Names().empty());
}

// The review's options: a possible duplicate is left out unless
// --add-possible, a bill is paid unless --no-bills.
TEST_F(ImportCommand, TheReviewsOptionsAddPossibleDuplicatesAndLeaveBillsUnpaid) {
  // The coffee on record is dated 1 January and the one in the statement 3 January. Two days apart
  // with the same amount, they are possibly the same purchase but no exact match.
  AddEntries(sc.File("check1.dat"), {MakeEntry('W', 1, 1, 85, 4.50, "Corner Coffee", 1)}, 1000.00,
             1040);
  // The bill is due on the 10th and the bank's line is of the 11th, with the same amount and the
  // payee in capitals. That is near enough for the line to count as its payment.
  EntryRecord bill = MakeEntry('U', 1, 10, 85, 25, "Phone Co", 1);
  bill.tax_flag = 'M';
  AddEntries(sc.File("unpaid.dat"), {bill});
  const std::string statement = (sc.dir.path() / "bank.csv").string();
  sc.dir.Write("bank.csv", "1985-01-03,Corner Coffee,-4.50\n1985-01-11,PHONE CO,-25.00\n");
  // The case that saves has to stay last: the dry runs before it rely on next_record still being
  // 3, one entry after the header. --match-days 1 puts the two coffees out of reach of each other,
  // so both lines count as new. --add-possible takes the duplicate in and brings the account to 5.
  struct Case {
    std::string options;
    std::string counts;
    int next_record;
    int bill_month;
  } cases[] = {
      {"--dry-run",
       "1 to add, 0 skipped as already there, 0 refused, 1 possible duplicate not added, 1 "
       "unassigned, 1 bill to pay",
       3, 1},
      {"--dry-run --match-days 1 --no-bills",
       "2 to add, 0 skipped as already there, 0 refused, 1 unassigned", 3, 1},
      {"--add-possible --no-bills", "2 added, 0 skipped as already there, 0 refused, 1 unassigned",
       5, 1},
  };
  // Run with neither option to see the listing itself. "Record 2" counts the header as record 1,
  // so it is the first entry.
  BinaryRun run = Import("--dry-run --csv-columns date,payee,amount " + ShellQuoted(statement));
  EXPECT_NE(run.output.find("Possible duplicates (1):\n  01/03/85  W            4.50  Corner "
                            "Coffee  group 1  like record 2 01/01/85 Corner Coffee\n"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("PHONE CO  group 0  unassigned  pays bill 1\n"), std::string::npos)
      << run.output;
  for (const Case& c : cases) {
    run = Import(c.options + " --csv-columns date,payee,amount " + ShellQuoted(statement));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(c.counts + "\n"), std::string::npos) << c.options << run.output;
    EXPECT_EQ(sc.Header("check1.dat").next_record, c.next_record) << c.options;
    // The bill stays in January in all three cases: the dry runs save nothing, and the last run
    // has --no-bills.
    EXPECT_EQ(sc.Entry("unpaid.dat", 1).month, c.bill_month) << c.options;
  }
}
}  // namespace
}  // namespace tw::test
