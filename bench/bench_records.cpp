// Appending 30,000 checking entries through the file slots (each entry and
// its header written to the file at once) and reading them all back.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "BenchDir.h"
#include "store/DataFiles.h"

namespace {

constexpr int kEntries = 30000;

// A freshly initialised check file: NextRecord 2.
void WriteNewCheckFile(const std::filesystem::path& path) {
  tw::AccountHeader header;
  header.next_record = 2;
  tw::EntryBytes bytes = tw::EncodeHeader(header, 0);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void BM_AppendThenReadBack(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::path dir = MakeTempDir();
    WriteNewCheckFile(dir / "check1.dat");
    tw::Disk disk(tw::Drives{dir, {}});
    tw::DataFiles files(disk);
    state.ResumeTiming();

    files.OpenAccountFiles();
    for (int i = 0; i < kEntries; ++i) {
      files.current_entry.type = i % 3 ? 'C' : 'D';
      files.current_entry.month = static_cast<std::int16_t>(1 + i % 12);
      files.current_entry.day = static_cast<std::int16_t>(1 + i % 28);
      files.current_entry.year = 93;
      files.current_entry.amount = 10.25 + i % 100;
      files.AppendEntry();
      files.ApplyToBalance();
    }
    double sum = 0;
    for (int record = 2; record < files.header.next_record; ++record) {
      files.ReadEntry(record);
      sum += files.current_entry.amount;
    }
    benchmark::DoNotOptimize(sum);

    state.PauseTiming();
    files.CloseAll();
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_AppendThenReadBack)->Unit(benchmark::kMillisecond);

}  // namespace
