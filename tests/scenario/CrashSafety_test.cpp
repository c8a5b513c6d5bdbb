// The whole program, headless, entering checks, deposits and bills,
// changing and deleting entries in a loop, and, in a second run, taking
// saves back between them, is killed at random moments, hundreds of times,
// with SIGKILL and with SIGTERM. After each kill the program starts again on
// the same data drive; every file then agrees with itself: NextRecord
// counts the records the file holds, and the balance is the sum of the
// effects of the entries that are not deleted; and the history of saves
// agrees with the files (its newest save wrote what they hold). After
// SIGTERM no save is ever left to undo: the signal waited for it.
//
// The count of kills is fixed and each run is short, so the test stays
// bounded under the sanitizers too.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <thread>

#include "checking/EntryKeys.h"
#include "console/KeyNotation.h"
#include "history/Undo.h"
#include "shell/Menus.h"
#include "store/History.h"
#include "store/Rollback.h"
#include "support/ScriptedCalls.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// The program on the data directory, from start-up until its keys run out.
// The hand-over file makes it skip the banner. Its flushes are left out: a
// killed process loses nothing the kernel holds, so they change nothing
// here and would only make each run slow (their order is tested in
// records/).
void RunProgramOn(
    const fs::path& dir, const std::string& keys, const std::function<void()>& on_dump = [] {}) {
  std::ofstream(dir / "CHAIN.tw", std::ios::binary) << "\r\n";
  Disk disk(Drives{dir, {}}, std::make_shared<tw::testing::ScriptedCalls>());
  HeadlessConsole console;
  RecordingPrinter printer;
  Clock clock("01-15-1985");
  FakeProgramStart program_start;
  Session s(console, printer, clock, program_start, disk, dir.string());
  QueueKeyScript(console, ParseKeyNotation(keys));
  console.set_on_dump([&](const HeadlessConsole&) { on_dump(); });
  try {
    RunProgram(s, Destination::kStartUp);
  } catch (const KeysExhausted&) {
  }
}

std::string Amount(std::mt19937& rng) {
  return std::to_string(1 + rng() % 500) + "." + std::to_string(10 + rng() % 90);
}

// From the main menu: checks, deposits, bills, changes of the amount of
// entry 1 to 3, and deletions of them, in a random order. A dump request
// marks the arrival in the checking menu.
std::string Operations(std::mt19937& rng, int operations) {
  std::string keys = "1{Enter}{Dump}";
  for (int i = 0; i < operations; ++i) {
    const std::string entry = std::to_string(1 + rng() % 3);
    switch (rng() % 5) {
      case 0:
        keys += "1{Enter}" + Type("C") +
                FullForm{.check = std::to_string(200 + i), .amount = Amount(rng)}.Keys() + "{Esc}";
        break;
      case 1:
        keys += "1{Enter}" + Type("D") + ShortForm{.amount = Amount(rng)}.Keys() + "{Esc}";
        break;
      case 2:
        keys +=
            "1{Enter}" + Type("U") + FullForm{.amount = Amount(rng), .flag = "M"}.Keys() + "{Esc}";
        break;
      case 3:
        keys += "3{Enter}C" + entry + "{Enter}{Tab}{Tab}{Tab}{Tab}" + Slot(Amount(rng), 9) +
                "{Enter}{Esc}";
        break;
      case 4:
        keys += "4{Enter}C" + entry + "{Enter}Y{Enter}{Esc}";
        break;
    }
  }
  return keys + "{Esc}";
}

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

EntryBytes RecordOf(const std::string& bytes, int record) {
  EntryBytes out{};
  for (int i = 0; i < kEntryRecordLength; ++i) out[i] = bytes[(record - 1) * 46 + i];
  return out;
}

struct FileState {
  int entries = 0;  // records past the header
  double balance = 0;
};

// Whether an entry file agrees with itself; what it holds.
FileState Check(const fs::path& file, bool with_balance, const std::string& when) {
  const std::string bytes = FileBytes(file);
  const AccountHeader header = DecodeHeader(RecordOf(bytes, 1), nullptr);
  EXPECT_EQ(bytes.size(), static_cast<std::size_t>(header.next_record - 1) * 46)
      << file.filename() << " " << when;
  double sum = 0;
  for (int record = 2; record < header.next_record && record * 46 <= (int)bytes.size(); ++record) {
    const EntryRecord entry = DecodeEntry(RecordOf(bytes, record));
    if (entry.type == 'D' || entry.type == 'I') sum += entry.amount;
    if (entry.type == 'C' || entry.type == 'W') sum -= entry.amount;
  }
  if (with_balance) {
    EXPECT_NEAR(header.balance, sum, 0.004) << file.filename() << " " << when;
  }
  return {header.next_record - 2, header.balance};
}

// A register the changes and deletions work on: a check, a deposit and a
// withdrawal, balance 40.
void StartRegister(const fs::path& dir) {
  StartDataFiles(dir);
  AddNames(dir / "GROUP1.dat", {"Food", "Rent"});
  AddEntries(dir / "check1.dat",
             {MakeEntry('C', 1, 10, 85, 40, "Grocer", 1, 101), MakeEntry('D', 1, 12, 85, 100),
              MakeEntry('W', 1, 13, 85, 20, "Cash", 1, 101)},
             40, 101);
}

// The session typed without a kill: it saves what it says, so the kills
// below land among real saves.
TEST(CrashSafety, TheSessionSavesEntriesBillsChangesAndDeletions) {
  TempDir dir;
  StartRegister(dir.path());
  std::mt19937 rng(7);
  RunProgramOn(dir.path(), Operations(rng, 40));
  const FileState check = Check(dir / "check1.dat", true, "uninterrupted");
  const FileState bills = Check(dir / "unpaid.dat", false, "uninterrupted");
  EXPECT_GT(check.entries, 3 + 5);
  EXPECT_GT(bills.entries, 3);
  // The first three entries were changed or deleted.
  const std::string bytes = FileBytes(dir / "check1.dat");
  int touched = 0;
  const EntryRecord first[] = {MakeEntry('C', 1, 10, 85, 40, "Grocer", 1, 101),
                               MakeEntry('D', 1, 12, 85, 100),
                               MakeEntry('W', 1, 13, 85, 20, "Cash", 1, 101)};
  for (int i = 0; i < 3; ++i) touched += RecordOf(bytes, i + 2) != EncodeEntry(first[i]);
  EXPECT_EQ(touched, 3);
}

struct KillRun {
  int kills = 0;
  int mid_save = 0;  // kills that left a save to undo
  int undos = 0;     // undos and redos the history holds at the end
};

// What a child process runs; it calls `ready` once it has reached the
// checking menu.
using ChildWork = std::function<void(const std::function<void()>& ready)>;

// Starts `work` in a child process and, once it is ready, sends it `signo`
// after a random moment of its session. Returns the child's wait status.
int RunAndKill(const ChildWork& work, int signo, long delay_us) {
  int ready[2];
  if (pipe(ready) != 0) return 0;
  pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    work([&] { (void)!write(ready[1], "r", 1); });
    _exit(0);
  }
  close(ready[1]);
  pollfd wait_ready{ready[0], POLLIN, 0};
  poll(&wait_ready, 1, 20000);
  close(ready[0]);
  std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
  kill(child, signo);
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// The history of saves on `dir` agrees with the files.
void ExpectHistoryAgrees(const fs::path& dir, const std::string& when) {
  Disk disk(Drives{dir, {}});
  DataFiles files(disk);
  const HistoryRead read = ReadHistory(files, 1);
  EXPECT_TRUE(read.readable()) << read.problem << " " << when;
  EXPECT_FALSE(read.dropped_cut_short) << when;
}

// The program's session of `keys`, ready at the checking menu.
ChildWork Session(const fs::path& dir, std::string keys) {
  return [=](const std::function<void()>& ready) { RunProgramOn(dir, keys, ready); };
}

// Sessions of a few operations, each followed by the undo of the newest
// save (the session's last, or, every other time, the undo before it: a
// redo).
ChildWork SessionsAndUndos(const fs::path& dir, unsigned seed) {
  return [=](const std::function<void()>& ready) {
    std::mt19937 rng(seed);
    ready();
    for (;;) {
      RunProgramOn(dir, Operations(rng, 3));
      Disk disk(Drives{dir, {}}, std::make_shared<tw::testing::ScriptedCalls>());
      DataFiles files(disk);
      for (int undos = 1 + static_cast<int>(rng() % 2); undos > 0; --undos) {
        const UndoPlan plan = PlanUndo(files);
        if (plan.refusal.empty()) TakeBack(files, plan);
      }
    }
  };
}

// Kills the work `kills` times with `signo`, each in the middle of a
// session of many saves, and checks the files after the next start.
KillRun KillRepeatedly(int signo, int kills, unsigned seed, bool with_undos = false) {
  TempDir dir;
  StartRegister(dir.path());
  std::mt19937 rng(seed);
  KillRun run;
  for (int attempt = 0; run.kills < kills && attempt < 2 * kills; ++attempt) {
    // More operations than the longest delay leaves time for.
    const ChildWork work = with_undos ? SessionsAndUndos(dir.path(), rng())
                                      : Session(dir.path(), Operations(rng, 300));
    const int status = RunAndKill(work, signo, rng() % 15000);
    if (!WIFSIGNALED(status)) continue;  // it had finished
    ++run.kills;
    const std::string when = "kill " + std::to_string(run.kills);
    const bool rollback_left = fs::exists(dir / kRollbackFile);
    if (rollback_left) ++run.mid_save;
    if (signo == SIGTERM) {
      EXPECT_FALSE(rollback_left) << when;
    }
    RunProgramOn(dir.path(), "");  // start-up recovers, then waits at the main menu
    EXPECT_FALSE(fs::exists(dir / kRollbackFile)) << when;
    Check(dir / "check1.dat", true, when);
    Check(dir / "unpaid.dat", false, when);
    ExpectHistoryAgrees(dir.path(), when);
    if (::testing::Test::HasFailure()) break;
  }
  Disk disk(Drives{dir.path(), {}});
  DataFiles files(disk);
  for (const HistorySave& save : ReadHistory(files).saves)
    run.undos += save.kind == SaveKindCode::kUndo;
  return run;
}

TEST(CrashSafety, KilledAtRandomMomentsTheFilesAlwaysAgree) {
  const KillRun run = KillRepeatedly(SIGKILL, 200, 2024);
  EXPECT_EQ(run.kills, 200);
  // Some kills hit a save between its writes, and were undone.
  EXPECT_GT(run.mid_save, 0);
  std::cout << run.kills << " kills, " << run.mid_save << " in the middle of a save\n";
}

TEST(CrashSafety, KilledAtRandomMomentsWhileTakingSavesBackTheFilesAlwaysAgree) {
  const KillRun run = KillRepeatedly(SIGKILL, 100, 33, true);
  EXPECT_EQ(run.kills, 100);
  EXPECT_GT(run.mid_save, 0);
  // The run took saves back (how many the random kills leave kept depends on
  // the machine's speed, so only that some were is asked).
  EXPECT_GT(run.undos, 0);
  std::cout << run.kills << " kills, " << run.mid_save << " in the middle of a save, " << run.undos
            << " undos kept\n";
}

TEST(CrashSafety, ATerminationSignalNeverEndsTheProgramInTheMiddleOfASave) {
  const KillRun run = KillRepeatedly(SIGTERM, 100, 1985);
  EXPECT_EQ(run.kills, 100);
  EXPECT_EQ(run.mid_save, 0);
}

}  // namespace
}  // namespace tw::test
