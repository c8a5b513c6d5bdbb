// The readers of a data set, `tallywix export` and `tallywix dump`: they see
// whole saves, refuse one a kill left half done, read a file of any length in
// little memory, and need no write permission to take the save lock.

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "export/ExportFixture.h"
#include "store/DataFiles.h"
#include "store/Save.h"
#include "store/SaveFixture.h"
#include "support/ChildRun.h"
#include "support/Command.h"
#include "support/FaultySystemCalls.h"
#include "support/Sanitizers.h"
#include "support/UnfinishedSave.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// The balance the header of a dumped entry file states, and the one its
// entries add up to (deposits and interest in, checks and withdrawals out).
struct DumpedBalances {
  double header = 0;
  double entries = 0;
};

DumpedBalances BalancesOf(const std::string& csv) {
  DumpedBalances balances;
  std::istringstream lines(csv);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with("#")) {
      balances.header = std::stod(line.substr(line.find(" balance=") + 9));
    } else if (!line.starts_with("record,")) {
      std::vector<std::string> fields;
      std::istringstream row(line);
      for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
      const double amount = std::stod(fields.at(9));
      if (fields[1] == "D" || fields[1] == "I") balances.entries += amount;
      if (fields[1] == "C" || fields[1] == "W") balances.entries -= amount;
    }
  }
  return balances;
}

// The save of a kind the programs make, by its name.
testing::SaveKind SaveOfKind(const std::string& name) {
  for (const testing::SaveKind& kind : testing::SaveKinds())
    if (kind.name == name) return kind;
  return {};
}

TEST(Readers, AnExportStartedHalfWayThroughASaveWaitsForItsEnd) {
  ExportData data;
  testing::WriteDataSet(data.dir);  // a balance of 60: a deposit of 100, a check of 40
  // The save of the check changed to 45 writes the header first, then the
  // entry; it stops between the two until the test lets it go on.
  auto calls = std::make_shared<testing::FaultySystemCalls>();
  std::promise<void> paused, resume;
  std::future<void> resumed = resume.get_future();
  bool stopped = false;
  calls->before_write = [&](const std::string& path, off_t offset) {
    if (stopped || !path.ends_with("check1.dat") || offset != 2 * kEntryRecordLength) return;
    stopped = true;
    paused.set_value();
    resumed.wait();
  };
  std::thread save([&] {
    Disk disk(Drives{data.dir.path(), {}}, calls);
    DataFiles files(disk);
    files.OpenAccountFiles();
    SaveWhole(files, [&] { SaveOfKind("change").writes(files); });
  });
  paused.get_future().wait();
  auto finish_save = [&] {
    if (!save.joinable()) return;
    resume.set_value();
    save.join();
  };
  // The export is started while the save is stopped; when it waits for the
  // lock, the save goes on to its end.
  int waits = 0;
  ExportOptions options;
  options.lock_wait = [&] {
    ++waits;
    finish_save();
    return true;
  };
  try {
    data.Export(options);
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
  }
  finish_save();

  EXPECT_EQ(waits, 1);
  DumpedBalances balances = BalancesOf(data.dir.Read("csv/check1.csv"));
  EXPECT_EQ(balances.header, 55.00);
  EXPECT_EQ(balances.entries, 55.00);
  EXPECT_NE(data.dir.Read("tallywix.journal").find("45.00"), std::string::npos);
}

TEST(Readers, ASaveAKillLeftHalfDoneIsRefusedUntilTheProgramUndoesIt) {
  ExportData data;
  AddEntries(data.dir / "check1.dat", {MakeEntry('D', 1, 2, 85, 537.75, "Pay")}, 537.75);
  // The new header (a balance of -462.25) is written, the check of 1000 not.
  testing::LeaveUnfinishedSave(data.dir.path(), MakeEntry('C', 1, 3, 85, 1000.00, "Car"));
  const std::string dir = data.dir.path().string();
  const std::string refusal = dir +
                              ": a save was cut short (rollback.twr is there); starting tallywix "
                              "on the directory undoes it\n";
  const struct {
    std::string command, args;
  } readers[] = {{"export", ShellQuoted(dir)}, {"dump", ShellQuoted(dir + "/check1.dat")}};
  for (const auto& reader : readers) {
    BinaryRun run = RunTallywix(reader.command + " " + reader.args + " 2>&1");
    EXPECT_EQ(run.status, 1) << reader.command;
    EXPECT_EQ(run.output, "tallywix " + reader.command + ": " + refusal) << reader.command;
  }
  EXPECT_FALSE(fs::exists(data.Journal()));
  EXPECT_FALSE(fs::exists(data.dir / "csv"));

  // The program's start undoes the save; the export then runs.
  {
    Disk disk(Drives{data.dir.path(), {}});
    DataFiles files(disk);
    files.OpenAccountFiles();
  }
  BinaryRun run = RunTallywix("export " + ShellQuoted(dir));
  EXPECT_EQ(run.status, 0) << run.output;
  DumpedBalances balances = BalancesOf(data.dir.Read("csv/check1.csv"));
  EXPECT_EQ(balances.header, 537.75);
  EXPECT_EQ(balances.entries, 537.75);
}

// The lines of `text` that are records of a dump: neither its header
// comment nor its column names.
int DumpedRows(const std::string& text) {
  int rows = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    rows += !line.starts_with("#") && !line.starts_with("record,");
  return rows;
}

TEST(Readers, AFileLongerThanAnyDataFileIsReadToItsLastRecordInLittleMemory) {
  ExportData data;
  // 2 GB each, a hole after the header: no data file holds more than
  // record 32767, so rows 2 to 32767 are read.
  for (const char* name : {"check1.dat", "GROUP1.dat"}) fs::resize_file(data.dir / name, 2LL << 30);
  const std::string dir = data.dir.path().string();
  const std::string rest = ": records after 32767 were not read: no data file holds more\n";
  const struct {
    std::vector<std::string> args;
    std::string note;
  } cases[] = {
      {{"dump", dir + "/check1.dat"}, "tallywix dump: " + dir + "/check1.dat" + rest},
      {{"dump", dir + "/GROUP1.dat"}, "tallywix dump: " + dir + "/GROUP1.dat" + rest},
      {{"export", dir}, "note: check1.dat" + rest},
  };
  for (const auto& c : cases) {
    ChildRun child;
    child.args = c.args;
#if !defined(TW_ADDRESS_SANITIZER)  // the sanitizer's own maps take far more
    child.address_space = 64 << 20;
#endif
    ChildResult run = RunChild(TALLYWIX_BINARY, child);
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.status, 0) << c.args[0] << "\n" << run.err;
    EXPECT_NE((run.out + run.err).find(c.note), std::string::npos) << run.out << run.err;
    if (c.args[0] == "dump") {
      EXPECT_EQ(DumpedRows(run.out), 32766) << c.args[1];
    }
  }
  EXPECT_EQ(DumpedRows(data.dir.Read("csv/check1.csv")), 32766);
  EXPECT_EQ(DumpedRows(data.dir.Read("csv/group1.csv")), 32766);
}

TEST(Readers, TheyTakeTheLockInADirectoryTheyCannotWrite) {
  ExportData data;
  testing::WriteDataSet(data.dir);
  TempDir out;
  fs::permissions(out.path(), fs::perms::all);
  const fs::perms read_only = fs::perms::owner_read | fs::perms::owner_exec |
                              fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(data.dir.path(), read_only);
  const std::set<std::string> names = data.dir.Names();
  const std::string dir = data.dir.path().string();
  const std::vector<std::string> commands[] = {
      {"dump", dir + "/check1.dat"},
      {"export", "--journal", (out / "books.journal").string(), "--csv", (out / "csv").string(),
       dir},
  };
  for (const auto& args : commands) {
    ChildRun child;
    child.args = args;
    child.unprivileged = true;
    ChildResult run = RunChild(TALLYWIX_BINARY, child);
    if (!run.ran) GTEST_SKIP() << "cannot run a process without privileges";
    EXPECT_EQ(run.status, 0) << args[0] << "\n" << run.err;
  }
  EXPECT_EQ(data.dir.Names(), names);
  EXPECT_EQ(BalancesOf(out.Read("csv/check1.csv")).header, 60.00);
}

}  // namespace
}  // namespace tw::test
