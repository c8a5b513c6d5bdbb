#pragma once
// The generated files of the whole-process benchmarks: check files, the
// investment file, names files and a bank statement, and the writes that
// put them on the disk before a timed run.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "records/Records.h"

namespace bench {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void Flush(const fs::path& path, int flags) {
  const int fd = open(path.c_str(), flags);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Writes the file and waits until it and its directory entry are on the
// disk, then until everything else unwritten is: a flush of the timed run
// then pays for its own writes only.
inline void WriteFileToDisk(const fs::path& path, const std::string& bytes) {
  WriteFile(path, bytes);
  Flush(path, O_RDONLY);
  Flush(path.parent_path(), O_RDONLY | O_DIRECTORY);
  sync();
}

inline void Append(std::string& file, const tw::EntryBytes& bytes) {
  file.append(bytes.begin(), bytes.end());
}

// An entry file: its header, then the entries from record 2.
inline std::string EntryFile(const std::vector<tw::EntryRecord>& entries) {
  tw::AccountHeader header;
  header.next_record = static_cast<std::int16_t>(entries.size() + 2);
  std::string file;
  Append(file, tw::EncodeHeader(header, 0));
  for (const tw::EntryRecord& e : entries) Append(file, tw::EncodeEntry(e));
  return file;
}

// A names file with `names` from record 3 (record 2, the owner's name in a
// group file, blank).
inline std::string NamesFile(const std::vector<std::string>& names) {
  const tw::NameBytes header =
      tw::EncodeNamesHeader(static_cast<std::int16_t>(tw::kFirstNameRecord + names.size()));
  std::string file(header.begin(), header.end());
  file += std::string(tw::kNameRecordLength, ' ');
  for (std::string name : names) {
    name.resize(tw::kNameRecordLength, ' ');
    file += name;
  }
  return file;
}

inline std::vector<std::string> NumberedNames(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(stem + " " + std::to_string(i));
  return names;
}

inline std::string Remarks(const std::string& text) {
  std::string remarks = text;
  remarks.resize(tw::entry_field::kRemarksWidth, ' ');
  return remarks;
}

// Entry i of n dated through 1985 in order (n at most 28 * 12 * 256).
inline void DateInOrder(tw::EntryRecord& e, int i, int n) {
  const int day_of_year = static_cast<int>(static_cast<long>(i) * 28 * 12 / n);
  e.month = static_cast<std::int16_t>(1 + day_of_year / 28);
  e.day = static_cast<std::int16_t>(1 + day_of_year % 28);
  e.year = 85;
}

// Checks, deposits, cash purchases and withdrawals in turn, in date order,
// every one verified; groups 1-9. The first entry is the only one of
// kSoughtAmount, so a backward find by amount reads them all.
inline constexpr double kSoughtAmount = 25.0;
inline std::vector<tw::EntryRecord> CheckEntries(int n) {
  static constexpr char kTypes[] = {'C', 'D', 'C', 'P', 'C', 'W'};
  std::vector<tw::EntryRecord> entries(n);
  for (int i = 0; i < n; ++i) {
    tw::EntryRecord& e = entries[i];
    e.type = kTypes[i % 6];
    DateInOrder(e, i, n);
    e.tax_flag = i % 7 ? 'N' : 'Y';
    e.verified_flag = 'Y';
    e.check_number = static_cast<std::int16_t>(e.type == 'C' ? 1 + i % 9999 : 0);
    e.group_number = static_cast<std::int16_t>(e.type == 'D' ? 0 : 1 + i % 9);
    e.amount = e.type == 'D' ? 500 + i % 100 : 10 + (i % 1000) / 100.0;
    e.remarks = Remarks("Payee " + std::to_string(i % 500));
  }
  entries[0].type = 'C';
  entries[0].amount = kSoughtAmount;
  return entries;
}

// The same entries with the last `unverified` of them that count toward
// the bank's balance (all but the cash purchases) not verified yet.
inline std::vector<tw::EntryRecord> PartlyVerifiedCheckEntries(int n, int unverified) {
  std::vector<tw::EntryRecord> entries = CheckEntries(n);
  for (int i = n - 1; i >= 0 && unverified > 0; --i) {
    if (entries[i].type == 'P') continue;
    entries[i].verified_flag = 'N';
    --unverified;
  }
  return entries;
}

// The same entries in a random order.
inline std::vector<tw::EntryRecord> ShuffledCheckEntries(int n) {
  std::vector<tw::EntryRecord> entries = CheckEntries(n);
  std::mt19937 random(1985);
  std::shuffle(entries.begin(), entries.end(), random);
  return entries;
}

// Purchases, rollovers, sales, fees and cash income of investment account 1
// in turn, in date order.
inline std::vector<tw::EntryRecord> InvestEntries(int n) {
  static constexpr char kTypes[] = {'P', 'R', 'S', 'F', 'I'};
  std::vector<tw::EntryRecord> entries(n);
  for (int i = 0; i < n; ++i) {
    tw::EntryRecord& e = entries[i];
    e.type = kTypes[i % 5];
    DateInOrder(e, i, n);
    e.group_number = 1;
    e.amount = e.type == 'P' ? 1000 + i % 100 : 10 + (i % 1000) / 100.0;
    e.remarks = Remarks("Fund " + std::to_string(i % 50));
  }
  return entries;
}

// A bank statement as CSV (date,payee,amount; ISO dates): `n` lines of
// 1986, no two alike, every fifth one money in.
inline std::string StatementCsv(int n) {
  std::string csv;
  for (int i = 0; i < n; ++i) {
    char line[96];
    const bool in = i % 5 == 0;
    std::snprintf(line, sizeof line, "1986-%02d-%02d,Statement payee %d,%s%d.%02d\n",
                  1 + i * 12 / n, 1 + i % 28, i, in ? "" : "-", in ? 400 + i : 5 + i / 100,
                  i % 100);
    csv += line;
  }
  return csv;
}

}  // namespace bench
