// The check register of a 32,000-entry check file printed to the printer
// file by the real binary, headless, timed as a whole process from start to
// exit; the same for 1,000 entries. Beside it, for comparison, the ledger
// command's register of the same transactions (skipped when ledger is not
// installed: it is the Debian package "ledger").

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/Records.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// From the banner to the register on the printer, then out through the
// main menu and the exit screen.
constexpr const char* kKeys =
    "{Enter}1{Enter}6{Enter}1{Enter}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}P{Enter}{Home}{Esc}y{Enter}";

fs::path MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "tallywix-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

void WriteRecord(std::ofstream& out, const tw::EntryBytes& bytes) {
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The i-th entry: checks, deposits, cash purchases and withdrawals in turn,
// over the days of 1985.
tw::EntryRecord EntryNumber(int i) {
  static constexpr char kTypes[] = {'C', 'D', 'C', 'P', 'C', 'W'};
  tw::EntryRecord entry;
  entry.type = kTypes[i % 6];
  entry.month = static_cast<std::int16_t>(1 + i % 12);
  entry.day = static_cast<std::int16_t>(1 + i % 28);
  entry.year = 85;
  entry.tax_flag = 'N';
  entry.verified_flag = 'N';
  entry.check_number = static_cast<std::int16_t>(i);
  entry.group_number = static_cast<std::int16_t>(1 + i % 9);
  entry.amount = entry.type == 'D' ? 500 + i % 100 : 10 + (i % 1000) / 100.0;
  entry.remarks = "Payee " + std::to_string(i % 500);
  entry.remarks.resize(25, ' ');
  return entry;
}

struct DataSet {
  fs::path dir;
  int entries;
};

DataSet MakeDataSet(int entries) {
  DataSet set{MakeTempDir(), entries};
  std::ofstream out(set.dir / "check1.dat", std::ios::binary);
  tw::AccountHeader header;
  header.next_record = static_cast<std::int16_t>(entries + 2);
  WriteRecord(out, tw::EncodeHeader(header, 0));
  for (int i = 1; i <= entries; ++i) WriteRecord(out, tw::EncodeEntry(EntryNumber(i)));
  std::ofstream(set.dir / "keys.txt") << kKeys;
  return set;
}

// The same transactions as a ledger journal, each of two postings.
fs::path MakeJournal(int entries) {
  fs::path dir = MakeTempDir();
  std::ofstream out(dir / "journal.ledger");
  char line[128];
  for (int i = 1; i <= entries; ++i) {
    tw::EntryRecord e = EntryNumber(i);
    const bool in = e.type == 'D';
    std::snprintf(line, sizeof line, "1985/%02d/%02d Payee %d\n", e.month, e.day, i % 500);
    out << line;
    std::snprintf(line, sizeof line, "    %s  %.2f\n    Assets:Checking\n\n",
                  in ? "Income:Salary" : "Expenses:Group", in ? -e.amount : e.amount);
    out << line;
  }
  return dir / "journal.ledger";
}

// Runs a program with its output thrown away; its exit status.
int Run(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  for (char** e = environ; *e; ++e) envp.push_back(*e);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_PrintRegisterWholeProcess(benchmark::State& state) {
  DataSet set = MakeDataSet(static_cast<int>(state.range(0)));
  const fs::path printer = set.dir / "printer.txt";
  const std::vector<std::string> args = {TALLYWIX_BINARY, "--keys", (set.dir / "keys.txt").string(),
                                         set.dir.string()};
  const std::vector<std::string> env = {"TALLYWIX_TODAY=01-15-1986",
                                        "TALLYWIX_PRINTER=file:" + printer.string(),
                                        "TALLYWIX_SOUND=off"};
  std::uintmax_t printed = 0;
  for (auto _ : state) {
    fs::remove(printer);
    if (Run(args, env) != 0) {
      state.SkipWithError("tallywix did not end by itself");
      break;
    }
    printed = fs::file_size(printer);
  }
  state.counters["printed_bytes"] = static_cast<double>(printed);
  fs::remove_all(set.dir);
}
BENCHMARK(BM_PrintRegisterWholeProcess)
    ->Arg(1000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LedgerRegister(benchmark::State& state) {
  const fs::path journal = MakeJournal(static_cast<int>(state.range(0)));
  const std::vector<std::string> args = {"ledger", "-f", journal.string(), "reg",
                                         "Assets:Checking"};
  for (auto _ : state) {
    if (Run(args, {}) != 0) {
      state.SkipWithError("ledger failed");
      break;
    }
  }
  fs::remove_all(journal.parent_path());
}

bool LedgerInstalled() {
  return Run({"ledger", "--version"}, {}) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (LedgerInstalled()) {
    benchmark::RegisterBenchmark("BM_LedgerRegister", BM_LedgerRegister)
        ->Arg(1000)
        ->Arg(32000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  } else {
    std::fprintf(stderr, "ledger is not installed (Debian package ledger): no comparison\n");
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
