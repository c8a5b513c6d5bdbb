// Sorting a check file of 32,000 entries in random order, the order alone:
// the sort the program uses, and the bubble sort of neighbours the order is
// defined by, on the same keys. And reading the 32,000 entries through
// ReadEntry, the way the reports do, through the window of the file in memory.
// (The whole program's sort is a row of bench_table.)

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "../tests/utilities/ReferenceSort.h"
#include "BenchDir.h"
#include "store/DataFiles.h"
#include "utilities/SortOrder.h"

namespace {

constexpr int kEntries = 32000;

void Append(std::string& file, const tw::EntryBytes& bytes) {
  file.append(bytes.begin(), bytes.end());
}

// Checks, deposits, cash purchases, withdrawals and interest on random days
// of 1980-1995, many on the same day; check numbers 1 to 9999.
std::vector<tw::EntryRecord> RandomEntries() {
  std::mt19937 random(1985);
  std::vector<tw::EntryRecord> entries(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    tw::EntryRecord& e = entries[i];
    e.type = "CCCCDPWI"[random() % 8];
    e.month = static_cast<std::int16_t>(1 + random() % 12);
    e.day = static_cast<std::int16_t>(1 + random() % 28);
    e.year = static_cast<std::int16_t>(80 + random() % 16);
    e.check_number = static_cast<std::int16_t>(e.type == 'C' ? 1 + random() % 9999 : 0);
    e.group_number = 1;
    e.amount = 10.0 + i % 1000;
  }
  return entries;
}

std::string CheckFileBytes(const std::vector<tw::EntryRecord>& entries) {
  tw::AccountHeader header;
  header.next_record = static_cast<std::int16_t>(entries.size() + 2);
  header.balance = 1234.5;
  std::string file;
  Append(file, tw::EncodeHeader(header, 9999));
  for (const tw::EntryRecord& e : entries) Append(file, tw::EncodeEntry(e));
  return file;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
}

// A data set as new data files leave it, with the check file of account 1.
std::filesystem::path MakeDataSet(const std::string& check_file) {
  std::filesystem::path dir = MakeTempDir();
  tw::AccountHeader empty;
  empty.next_record = 2;
  tw::EntryBytes entry_header = tw::EncodeHeader(empty, 0);
  std::string names_header = std::string("\x03\x00", 2) + std::string(18, ' ');
  for (int k = 1; k <= 10; ++k) {
    WriteFile(dir / ("check" + std::to_string(k) + ".dat"),
              std::string(entry_header.begin(), entry_header.end()));
    WriteFile(dir / ("GROUP" + std::to_string(k) + ".dat"), names_header);
  }
  WriteFile(dir / "INVEST.DAT", std::string(entry_header.begin(), entry_header.end()));
  WriteFile(dir / "INVCAT.DAT", names_header);
  WriteFile(dir / "unpaid.dat", std::string(entry_header.begin(), entry_header.end()));
  WriteFile(dir / "check1.dat", check_file);
  return dir;
}

std::vector<double> RandomKeys() {
  std::vector<double> keys;
  for (const tw::EntryRecord& e : RandomEntries())
    keys.push_back(
        tw::SortKey(tw::DecodeOrderFields(tw::EncodeEntry(e)), tw::SortKind::kCheckDays));
  return keys;
}

void BM_ProgramSortOfTheKeys(benchmark::State& state) {
  const std::vector<double> keys = RandomKeys();
  std::vector<tw::KeyedRecord> unsorted;
  for (std::size_t i = 0; i < keys.size(); ++i)
    unsorted.push_back({keys[i], static_cast<int>(i) + 2});
  for (auto _ : state) {
    std::vector<tw::KeyedRecord> table = unsorted;
    benchmark::DoNotOptimize(tw::SortByKey(table));
  }
}
BENCHMARK(BM_ProgramSortOfTheKeys)->Unit(benchmark::kMillisecond);

void BM_BubbleSortOfTheKeys(benchmark::State& state) {
  std::vector<double> unsorted_keys = RandomKeys();
  unsorted_keys.insert(unsorted_keys.begin(), 2, 0.0);  // positions 0 and 1 are not used
  std::vector<int> unsorted_records(unsorted_keys.size());
  for (std::size_t i = 0; i < unsorted_records.size(); ++i)
    unsorted_records[i] = static_cast<int>(i);
  for (auto _ : state) {
    std::vector<double> keys = unsorted_keys;
    std::vector<int> records = unsorted_records;
    benchmark::DoNotOptimize(tw::test::ReferenceBubbleSort(keys, records));
  }
}
BENCHMARK(BM_BubbleSortOfTheKeys)->Unit(benchmark::kMillisecond)->Iterations(2);

// The reports' way through a check file: every entry through ReadEntry.
// With `reopen`, each pass opens the file again and fills its window anew.
void ReadEntries(benchmark::State& state, bool reopen) {
  std::filesystem::path dir = MakeDataSet(CheckFileBytes(RandomEntries()));
  tw::Disk disk(tw::Drives{dir, {}});
  tw::DataFiles files(disk);
  files.OpenAccountFiles();
  for (auto _ : state) {
    if (reopen) {
      files.CloseAll();
      files.OpenAccountFiles();
    }
    double sum = 0;
    for (int record = 2; record < files.header.next_record; ++record) {
      files.ReadEntry(record);
      sum += files.current_entry.amount;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
  std::filesystem::remove_all(dir);
}

void BM_ReadEntriesFromMemory(benchmark::State& state) {
  ReadEntries(state, false);
}
BENCHMARK(BM_ReadEntriesFromMemory)->Unit(benchmark::kMillisecond);

void BM_OpenAndReadEntries(benchmark::State& state) {
  ReadEntries(state, true);
}
BENCHMARK(BM_OpenAndReadEntries)->Unit(benchmark::kMillisecond);

}  // namespace
