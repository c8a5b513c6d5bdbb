/*
 * Drives the program from queued keys and reads back what it left, as shown screen cells and as
 * file bytes decoded with the record layouts. A test usually lays out data files below the
 * scenario's directory first, queues keys with Type, calls Run, then inspects the screen or the
 * files. The free functions that build data files work straight on paths and need no Scenario.
 * They share WriteRecord, which places a record by its number, and they write the header last,
 * once the next free record is known.
 */
#include "support/Scenario.h"

#include <fstream>

#include "console/KeyNotation.h"
#include "records/Int16.h"
#include "shell/Menus.h"
#include "store/DataFiles.h"
#include "store/NewFiles.h"
#include "text/ErrorCode.h"

namespace tw::test {
namespace fs = std::filesystem;

// Ends in an exception either way, since a real start would not come back; the count goes up
// first, so failed starts are counted too.
void FakeProgramStart::StartCompanion(Console&, const std::string& home) {
  ++calls;
  if (!present) RaiseError(err::kFileNotFound);
  throw CompanionStarted{home};
}

namespace {

// The letter must be a capital, as it indexes the table by its distance from 'A': 'C' fills slot
// 2. With `create` false the letter is still mapped, but to a directory that may not exist.
Drives TestDrives(const fs::path& dir, const std::vector<DriveSetup>& setups) {
  Drives drives;
  drives.current = dir;
  for (const DriveSetup& setup : setups) {
    drives.letters[setup.letter - 'A'] = dir / setup.subdir;
    if (setup.create) fs::create_directories(dir / setup.subdir);
  }
  return drives;
}

}  // namespace

// Members are built in the order the struct declares them: `dir` before `disk`, which needs its
// path, and `s` last, as it is built from the others.
Scenario::Scenario(std::vector<DriveSetup> drives, std::string today,
                   std::shared_ptr<SystemCalls> calls)
    : disk(TestDrives(dir.path(), drives), std::move(calls)),
      clock(std::move(today)),
      s(console, printer, clock, program_start, disk, dir.path().string()) {
  // Backups go to the second temporary directory, so they do not turn up among the data files in
  // `dir`.
  disk.set_backups_root(state.path() / "backups");
  // The same save kept in the history the same, whenever it is made.
  s.files.history.now = [] { return std::int64_t{1800000000}; };
}

// Only queues the keys; they are consumed once Run is called.
void Scenario::Type(std::string_view notation) {
  QueueKeyScript(console, ParseKeyNotation(notation));
}

bool Scenario::Run(Destination from) {
  try {
    RunProgram(s, from);
    return true;
  } catch (const KeysExhausted&) {
    // The session stays as it was when the keys ran out, so the screen can be inspected at that
    // point. Other exceptions, such as CompanionStarted, are not caught here.
    return false;
  }
}

std::string Scenario::Row(int row) const {
  return Text(row, 1, kScreenCols);
}

std::string Scenario::Text(int row, int col, int length) const {
  std::string text;
  // Columns count from 1, and a length reaching past the right edge is cut there, giving a shorter
  // string.
  for (int c = col; c < col + length && c <= kScreenCols; ++c)
    text += static_cast<char>(s.console.screen().ShownCell(row, c).ch);
  return text;
}

const Cell& Scenario::At(int row, int col) const {
  return s.console.screen().ShownCell(row, col);
}

bool Scenario::Shows(std::string_view text) const {
  // Rows are searched one at a time, so text that wraps onto the next row is not found.
  for (int row = 1; row <= kScreenRows; ++row)
    if (Row(row).find(text) != std::string::npos) return true;
  return false;
}

std::vector<std::uint8_t> Scenario::Bytes(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

EntryRecord Scenario::Entry(const std::string& file, int entry_number) const {
  std::vector<std::uint8_t> bytes = Bytes(file);
  EntryBytes record{};
  // The header is record 1, so entry 1 starts one record length into the file.
  std::size_t offset = static_cast<std::size_t>(entry_number) * kEntryRecordLength;
  // Bytes past the end of the file stay zero, so a missing or short file decodes as a zero-filled
  // record.
  for (std::size_t i = 0; i < record.size() && offset + i < bytes.size(); ++i)
    record[i] = bytes[offset + i];
  return DecodeEntry(record);
}

AccountHeader Scenario::Header(const std::string& file, std::int16_t* last_check) const {
  std::vector<std::uint8_t> bytes = Bytes(file);
  EntryBytes record{};
  for (std::size_t i = 0; i < record.size() && i < bytes.size(); ++i) record[i] = bytes[i];
  std::int16_t check = 0;
  AccountHeader header = DecodeHeader(record, &check);
  if (last_check) *last_check = check;
  return header;
}

void SkipBanner(Scenario& sc, const std::string& drive) {
  sc.dir.Write("CHAIN.tw", drive + "\r\n");
}

void WriteRecord(const fs::path& file, int record, const std::vector<std::uint8_t>& bytes) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  // Opening for both reading and writing keeps the existing contents but fails on a missing file;
  // this second open creates it.
  if (!out) out.open(file, std::ios::binary | std::ios::out);
  // The record length is taken from `bytes`, so callers must pass a whole record: record 3 of 128
  // bytes would start at offset 256.
  out.seekp(static_cast<std::streamoff>(record - 1) * static_cast<std::streamoff>(bytes.size()));
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

namespace {

std::vector<std::uint8_t> RecordBytes(const auto& record) {
  return std::vector<std::uint8_t>(record.begin(), record.end());
}

std::vector<std::uint8_t> NamesHeader(int next_name_record) {
  return RecordBytes(EncodeNamesHeader(static_cast<std::int16_t>(next_name_record)));
}

std::int16_t ReadInt16(const fs::path& file, std::streamoff offset) {
  std::ifstream in(file, std::ios::binary);
  in.seekg(offset);
  // These zeros are what remains when the file is missing or too short, and callers then raise the
  // result to their first record.
  std::uint8_t bytes[2] = {0, 0};
  in.read(reinterpret_cast<char*>(bytes), 2);
  return GetInt16(bytes);
}

}  // namespace

void StartDataFiles(const fs::path& dir) {
  Disk disk(Drives{dir, {}});
  DataFiles files(disk);
  for (int k = 1; k <= kAccountCount; ++k) StartAccountFiles(files, k);
  StartInvestFiles(files);
  StartUnpaidFile(files);
  StartHistoryFile(files);
}

void AddNames(const fs::path& file, const std::vector<std::string>& names) {
  int next = ReadInt16(file, names_header_field::kNextNameRecord);
  if (next < kFirstNameRecord) next = kFirstNameRecord;
  for (const std::string& name : names) {
    std::string padded = name;
    // Pads a short name with blanks and cuts a long one, so the record has exactly the length
    // WriteRecord uses for its offset.
    padded.resize(kNameRecordLength, ' ');
    WriteRecord(file, next++, RecordBytes(padded));
  }
  WriteRecord(file, kHeaderRecord, NamesHeader(next));
}

void AddEntries(const fs::path& file, const std::vector<EntryRecord>& entries, double balance,
                std::int16_t last_check, std::int16_t minimum_balance) {
  int next = ReadInt16(file, header_field::kNextRecord);
  if (next < kFirstEntryRecord) next = kFirstEntryRecord;
  for (const EntryRecord& entry : entries)
    WriteRecord(file, next++, RecordBytes(EncodeEntry(entry)));
  // The header is built afresh, so a second call replaces the earlier balance, minimum and last
  // check instead of adding to them. The balance is the caller's figure, not a sum of the entries.
  AccountHeader header;
  // With three entries added from record 2, records 2 to 4 are filled and 5 is stored here.
  header.next_record = static_cast<std::int16_t>(next);
  header.balance = balance;
  header.minimum_balance = minimum_balance;
  WriteRecord(file, kHeaderRecord, RecordBytes(EncodeHeader(header, last_check)));
}

EntryRecord MakeEntry(char type, int month, int day, int year, double amount, std::string remarks,
                      int group, int check) {
  EntryRecord entry;
  entry.type = type;
  entry.month = static_cast<std::int16_t>(month);
  entry.day = static_cast<std::int16_t>(day);
  entry.year = static_cast<std::int16_t>(year);
  entry.tax_flag = 'N';
  // Only type 'P' starts out verified.
  entry.verified_flag = type == 'P' ? 'Y' : 'N';
  entry.check_number = static_cast<std::int16_t>(check);
  entry.group_number = static_cast<std::int16_t>(group);
  entry.amount = amount;
  // Remarks are blank-padded or cut to the fixed field width.
  remarks.resize(entry_field::kRemarksWidth, ' ');
  entry.remarks = remarks;
  return entry;
}

}  // namespace tw::test
