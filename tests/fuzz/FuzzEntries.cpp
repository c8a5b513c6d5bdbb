#include "fuzz/FuzzEntries.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "console/KeyNotation.h"
#include "fuzz/FuzzBudgets.h"
#include "fuzz/FuzzImport.h"
#include "fuzz/FuzzStatements.h"
#include "history/Undo.h"
#include "history/Words.h"
#include "records/DataSet.h"
#include "records/Mbf.h"
#include "records/Records.h"
#include "store/DataFiles.h"
#include "store/Dump.h"
#include "store/History.h"
#include "store/Save.h"
#include "support/Scenario.h"
#include "text/ErrorCode.h"
#include "text/FormatTemplate.h"
#include "text/TextValues.h"

namespace tw::fuzz {

void Check(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

namespace {

namespace fs = std::filesystem;
using test::Scenario;

constexpr std::size_t kMostKeys = 3000;

void WriteFile(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
}

bool IsColor(int code) {
  return code >= 0 && code <= 15;
}

// What start-up and the names reload promise whatever a settings file holds.
void CheckStartedSession(const Scenario& sc) {
  const Colors& c = sc.s.colors;
  for (int code :
       {c.normal_fg, c.normal_bg, c.border, c.frame_fg, c.typed_fg, c.highlight_fg, c.highlight_bg})
    Check(IsColor(code), "colours are codes 0-15");
  const std::string& drive = sc.s.files.data_drive;
  Check(drive.empty() || drive == "B:", "the data drive is a drive there is");
  int account = sc.s.files.ActiveAccountNumber();
  Check(account >= 1 && account <= kAccountCount, "the active account is one of the ten");
  for (const auto& name : sc.s.account_names)
    Check(name.size() <= 1024, "a name is no longer than a line may be");
}

// Start-up over one settings file holding the bytes; the names are loaded
// again from the main menu.
void StartWith(const char* file, const std::uint8_t* data, std::size_t size) {
  Scenario sc({{'B', "b"}});
  WriteFile(sc.File(file), data, size);
  sc.Type("x{Esc}");
  sc.Run();
  CheckStartedSession(sc);
}

void Config(const std::uint8_t* data, std::size_t size) {
  StartWith("config.tw", data, size);
}

void Account(const std::uint8_t* data, std::size_t size) {
  StartWith("account.tw", data, size);
}

void Chain(const std::uint8_t* data, std::size_t size) {
  StartWith("CHAIN.tw", data, size);
}

// The bytes as a check file and as a names file: the header, every record
// through the slots, a save, and the dump.
void Records(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at + kEntryRecordLength <= size; at += kEntryRecordLength) {
    EntryBytes entry;
    std::memcpy(entry.data(), data + at, entry.size());
    DecodeEntry(entry);
    std::int16_t check = 0;
    DecodeHeader(entry, &check);
  }
  for (std::size_t at = 0; at + 8 <= size; at += 8) FromMbf(data + at);

  test::TempDir dir;
  WriteFile(dir / CheckFileName(1), data, size);
  WriteFile(dir / GroupFileName(1), data, size);
  Disk disk(Drives{dir.path(), {}});
  DataFiles files(disk);
  try {
    files.OpenAccountFiles();
    const int records = std::min(files.record_count(), 4000);
    for (int r = 1; r <= records + 1; ++r) files.ReadEntry(r);
    for (int r = 1; r <= std::min(records, 200) + 1; ++r) files.ReadName(r);
    files.current_entry.type = 'D';
    files.AppendEntry();
    files.ApplyToBalance();
    files.AppendName("Food");
    files.WriteNextNameRecord();
  } catch (const DeviceError&) {
    // A refused save or a bad record number is the program's answer.
  }
  std::ostringstream out, err;
  RunDump({(dir / CheckFileName(1)).string(), (dir / GroupFileName(1)).string()}, out, err);
}

// The bytes as HISTORY.DAT beside a new data set: read and put in words, an
// undo planned, a save kept after it, and the dump. The save goes through
// whatever the history holds: one that cannot go on is set aside.
void History(const std::uint8_t* data, std::size_t size) {
  test::TempDir dir;
  test::StartDataFiles(dir.path());
  WriteFile(dir / kHistoryFile, data, size);
  Disk disk(Drives{dir.path(), {}});
  DataFiles files(disk);
  for (const HistorySave& save : ReadHistory(files).saves) {
    ChangeLines(save);
    FieldLines(save);
  }
  PlanUndo(files);
  bool saved = true;
  try {
    files.OpenAccountFiles();
    SaveWhole(files, {"entry"}, [&] {
      files.current_entry.type = 'D';
      files.AppendEntry();
      files.ApplyToBalance();
    });
  } catch (const DeviceError&) {
    saved = false;
  }
  Check(saved, "a save goes through whatever the history holds");
  std::ostringstream out, err;
  RunDump({(dir / kHistoryFile).string()}, out, err);
}

// A template on the first line; the values follow, each a kind byte and its
// bytes (a 16-bit integer, an 8-byte double, or a length and a text).
void Template(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t end = bytes.find('\n');
  std::string_view tmpl = bytes.substr(0, end);
  std::vector<TemplateValue> values;
  std::size_t at = end == std::string_view::npos ? size : end + 1;
  while (at < size && values.size() < 64) {
    const std::uint8_t kind = data[at++] % 3;
    if (kind == 0 && at + 2 <= size) {
      values.emplace_back(
          static_cast<int>(static_cast<std::int16_t>(data[at] | data[at + 1] << 8)));
      at += 2;
    } else if (kind == 1 && at + 8 <= size) {
      double value;
      std::memcpy(&value, data + at, sizeof value);
      values.emplace_back(value);
      at += 8;
    } else if (kind == 2 && at < size) {
      const std::size_t wanted = data[at++];
      const std::size_t length = std::min(wanted, size - at);
      values.emplace_back(std::string(bytes.substr(at, length)));
      at += length;
    } else {
      break;
    }
  }
  try {
    FormatTemplate(tmpl, values);
  } catch (const DeviceError& e) {
    Check(e.code() == err::kTypeMismatch, "a value of the wrong kind is a type mismatch");
  }
}

void Numeric(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  double value = NumericValue(text);
  try {
    int rounded = RoundToInteger(value);
    Check(rounded >= -32768 && rounded <= 32767, "a rounded number fits 16 bits");
  } catch (const DeviceError& e) {
    Check(e.code() == err::kOverflow, "a number too large is the overflow error");
  }
  CapitalOf(text);
}

void Keys(const std::uint8_t* data, std::size_t size) {
  try {
    ParseKeyNotation(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const UsageError&) {
    // A mistake in the keys is the program's answer.
  }
}

// A data set as a user has it: names, entries, bills and investments.
void MakeFixture(const Scenario& sc) {
  const fs::path dir = sc.dir.path();
  test::StartDataFiles(dir);
  test::AddNames(dir / GroupFileName(1), {"Food", "Rent", "Car"});
  test::AddNames(dir / kInvestNamesFile, {"Savings", "Bonds"});
  test::AddEntries(dir / CheckFileName(1),
                   {test::MakeEntry('D', 1, 2, 85, 500, "Salary"),
                    test::MakeEntry('C', 1, 5, 85, 42.5, "Grocer", 1, 101),
                    test::MakeEntry('Z', 1, 6, 85, 10, "Deleted", 2, 102),
                    test::MakeEntry('C', 1, 9, 85, 300, "Landlord", 2, 103)},
                   157.5, 103, 100);
  test::AddEntries(dir / kUnpaidFile, {test::MakeEntry('U', 1, 10, 85, 60, "Phone", 1)});
  test::AddEntries(dir / kInvestFile, {test::MakeEntry('P', 1, 3, 85, 1000, "Deposit", 1)});
  std::ofstream(dir / kAccountNamesFile, std::ios::binary) << "House\r\nSavings\r\n";
}

// Every entry file holds what its header counts.
void CheckHeaders(const Scenario& sc) {
  for (const auto& entry : fs::directory_iterator(sc.dir.path())) {
    const std::string name = entry.path().filename().string();
    bool entry_file = name.starts_with("check") || name == kUnpaidFile || name == kInvestFile;
    if (!entry_file || !entry.is_regular_file()) continue;
    const auto size = static_cast<std::int64_t>(entry.file_size());
    if (size == 0) continue;
    const std::int16_t next = sc.Header(name).next_record;
    Check(next <= 1 || (next - 1) * std::int64_t{kEntryRecordLength} <= size,
          "a header counts no entry its file lacks");
  }
}

// The bytes as keys to the whole program over the fixture: a byte is the
// key of its code, a zero byte and the next one an extended key.
void Program(const std::uint8_t* data, std::size_t size) {
  Scenario sc({{'B', "b"}});
  MakeFixture(sc);
  std::vector<Key> keys;
  for (std::size_t i = 0; i < size && keys.size() < kMostKeys; ++i) {
    if (data[i] != 0 || i + 1 == size)
      keys.push_back(Key{data[i], 0});
    else
      keys.push_back(Key{0, data[++i]});
  }
  sc.console.AddKeys(keys);
  try {
    sc.Run();
  } catch (const test::CompanionStarted&) {
    // The companion took the program's place.
  }
  CheckHeaders(sc);
}

}  // namespace

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"records", Records},    {"config", Config},     {"account", Account},
      {"chain", Chain},        {"template", Template}, {"numeric", Numeric},
      {"keys", Keys},          {"program", Program},   {"csv", CsvStatement},
      {"ofx", OfxStatement},   {"rules", RulesFiles},  {"statements", Statements},
      {"budgets", BudgetFile}, {"history", History},
  };
  return targets;
}

Entry FindTarget(std::string_view name) {
  for (const Target& target : Targets())
    if (target.name == name) return target.entry;
  return nullptr;
}

}  // namespace tw::fuzz
