// The whole program, headless, entering checks, deposits and bills,
// changing and deleting entries in a loop, is killed at random moments,
// hundreds of times, with SIGKILL and with SIGTERM. After each kill the
// program starts again on the same data drive; every file then agrees with
// itself: NextRecord counts the records the file holds, and the balance is
// the sum of the effects of the entries that are not deleted. After SIGTERM
// no save is ever left to undo: the signal waited for it.
//
// The count of kills is fixed and each run is short, so the test stays
// bounded under the sanitizers too.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "checking/EntryKeys.h"
#include "console/KeyNotation.h"
#include "records/Rollback.h"
#include "records/SystemCalls.h"
#include "shell/Menus.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// The real system calls without the flushes: a killed process loses
// nothing the kernel holds, so a flush changes nothing here and would only
// make each run slow. (The order of the flushes is tested in records/.)
class UnflushedCalls : public SystemCalls {
 public:
  int Open(const std::string& p, int f, mode_t m) override { return real_->Open(p, f, m); }
  int Close(int fd) override { return real_->Close(fd); }
  ssize_t PRead(int fd, void* b, std::size_t n, off_t o) override {
    return real_->PRead(fd, b, n, o);
  }
  ssize_t PWrite(int fd, const void* b, std::size_t n, off_t o) override {
    return real_->PWrite(fd, b, n, o);
  }
  int FSync(int) override { return 0; }
  int FTruncate(int fd, off_t length) override { return real_->FTruncate(fd, length); }
  int FStat(int fd, struct stat* info) override { return real_->FStat(fd, info); }
  int Stat(const std::string& p, struct stat* info) override { return real_->Stat(p, info); }
  int Rename(const std::string& a, const std::string& b) override { return real_->Rename(a, b); }
  int Unlink(const std::string& p) override { return real_->Unlink(p); }
  int MakeDirectory(const std::string& p) override { return real_->MakeDirectory(p); }
  int RemoveDirectory(const std::string& p) override { return real_->RemoveDirectory(p); }
  int ListDirectory(const std::string& p, std::vector<std::string>* n) override {
    return real_->ListDirectory(p, n);
  }

 private:
  std::shared_ptr<SystemCalls> real_ = MakeRealSystemCalls();
};

// The program on the data directory, from start-up until its keys run out.
// The hand-over file makes it skip the banner.
void RunProgramOn(const fs::path& dir, const std::string& keys) {
  std::ofstream(dir / "CHAIN.tw", std::ios::binary) << "\r\n";
  Disk disk(Drives{dir, {}}, std::make_shared<UnflushedCalls>());
  HeadlessConsole console;
  RecordingPrinter printer;
  Clock clock("01-15-1985");
  FakeProgramStart program_start;
  Session s(console, printer, clock, program_start, disk, dir.string());
  QueueKeyScript(console, ParseKeyNotation(keys));
  try {
    RunProgram(s, Destination::kStartUp);
  } catch (const KeysExhausted&) {
  }
}

std::string Amount(std::mt19937& rng) {
  return std::to_string(1 + rng() % 500) + "." + std::to_string(10 + rng() % 90);
}

// From the main menu: checks, deposits, bills, changes of the amount of
// entry 1 to 3, and deletions of them, in a random order.
std::string Operations(std::mt19937& rng, int operations) {
  std::string keys = "1{Enter}";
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
};

// Kills the program `kills` times with `signo`, each time after a random
// moment of its session, and checks the files after the next start.
KillRun KillRepeatedly(int signo, int kills, unsigned seed) {
  TempDir dir;
  StartRegister(dir.path());
  std::mt19937 rng(seed);
  // How long an uninterrupted session takes: the kills fall within it.
  const std::string calibration = Operations(rng, 12);
  auto started = std::chrono::steady_clock::now();
  {
    TempDir scratch;
    StartRegister(scratch.path());
    RunProgramOn(scratch.path(), calibration);
  }
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now() - started)
                        .count();

  KillRun run;
  for (int attempt = 0; run.kills < kills && attempt < kills * 3; ++attempt) {
    const std::string keys = Operations(rng, 12);
    const long delay = static_cast<long>(rng() % static_cast<unsigned>(std::max<long>(span, 1)));
    pid_t child = fork();
    if (child == 0) {
      RunProgramOn(dir.path(), keys);
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    kill(child, signo);
    int status = 0;
    waitpid(child, &status, 0);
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
    if (::testing::Test::HasFailure()) break;
  }
  return run;
}

TEST(CrashSafety, KilledAtRandomMomentsTheFilesAlwaysAgree) {
  const KillRun run = KillRepeatedly(SIGKILL, 200, 2024);
  EXPECT_EQ(run.kills, 200);
  // Some kills hit a save between its writes, and were undone.
  EXPECT_GT(run.mid_save, 0);
  std::cout << run.kills << " kills, " << run.mid_save << " in the middle of a save\n";
}

TEST(CrashSafety, ATerminationSignalNeverEndsTheProgramInTheMiddleOfASave) {
  const KillRun run = KillRepeatedly(SIGTERM, 100, 1985);
  EXPECT_EQ(run.kills, 100);
  EXPECT_EQ(run.mid_save, 0);
}

}  // namespace
}  // namespace tw::test
