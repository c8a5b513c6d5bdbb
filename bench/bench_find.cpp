// Finding a checking entry by amount, backwards, in a check file of 30,000
// entries whose only match is the first entry, so the scan reads them all:
// the scan alone, and the whole find as the user runs it from the change
// program's form until the entry stands in the change form.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "BenchDir.h"
#include "Session.h"
#include "console/HeadlessConsole.h"
#include "console/KeyNotation.h"
#include "kit/FindSearch.h"
#include "shell/Menus.h"
#include "store/DataFiles.h"

namespace {

constexpr int kEntries = 30000;
constexpr double kSoughtAmount = 25.0;

void WriteRecord(std::ofstream& out, const tw::EntryBytes& bytes) {
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Checks of 101.00 and up; only entry 1 is of the sought amount.
std::filesystem::path MakeCheckFile() {
  std::filesystem::path dir = MakeTempDir();
  std::ofstream out(dir / "check1.dat", std::ios::binary);
  tw::AccountHeader header;
  header.next_record = kEntries + 2;
  WriteRecord(out, tw::EncodeHeader(header, kEntries));
  for (int i = 1; i <= kEntries; ++i) {
    tw::EntryRecord entry;
    entry.type = 'C';
    entry.month = static_cast<std::int16_t>(1 + i % 12);
    entry.day = static_cast<std::int16_t>(1 + i % 28);
    entry.year = 85;
    entry.check_number = static_cast<std::int16_t>(i);
    entry.group_number = 1;
    entry.amount = i == 1 ? kSoughtAmount : 100.0 + i;
    WriteRecord(out, tw::EncodeEntry(entry));
  }
  return dir;
}

void BM_ScanByAmountBackwards(benchmark::State& state) {
  std::filesystem::path dir = MakeCheckFile();
  tw::Disk disk(tw::Drives{dir, {}});
  tw::DataFiles files(disk);
  files.OpenAccountFiles();
  tw::SearchCriteria criteria;
  criteria.amount = kSoughtAmount;
  for (auto _ : state) {
    int found =
        tw::ScanForEntry(files, 'C', criteria, tw::ScanRange(true, files.header.next_record));
    if (found != 2) state.SkipWithError("the first entry was not found");
    benchmark::DoNotOptimize(found);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ScanByAmountBackwards)->Unit(benchmark::kMillisecond);

class NoCompanion : public tw::ProgramStart {
 public:
  void StartCompanion(tw::Console&, const std::string&) override {}
};

void BM_FindByAmountBackwardsFromTheChangeForm(benchmark::State& state) {
  std::filesystem::path dir = MakeCheckFile();
  tw::Disk disk(tw::Drives{dir, {}});
  tw::HeadlessConsole console;
  std::unique_ptr<tw::Printer> printer =
      tw::MakePrinter("file:" + (dir / "printer.txt").string(), dir.string());
  tw::Clock clock("01-15-1985");
  NoCompanion companion;
  tw::Session s(console, *printer, clock, companion, disk, dir.string());
  const tw::KeyScript keys = tw::ParseKeyNotation("3{Enter}CB{Tab}{Tab}{Tab}{Tab}{Tab}25{Enter}");
  for (auto _ : state) {
    tw::QueueKeyScript(console, keys);
    try {
      tw::RunProgram(s, tw::Destination::kCheckingMenu);
    } catch (const tw::KeysExhausted&) {
      // The change form waits for the user: the entry has been found.
    }
    if (s.find.found_record != 2) state.SkipWithError("the first entry was not found");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FindByAmountBackwardsFromTheChangeForm)->Unit(benchmark::kMillisecond);

}  // namespace
