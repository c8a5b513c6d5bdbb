#include "export/StoredData.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "kit/Names.h"
#include "store/Dump.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

// The records of a file that the header counts and the file holds; a file
// shorter than its count is noted, and only what it holds is read.
int LastRecord(RandomFile& file, int first, int counted_last, const std::string& name,
               const char* what, std::vector<std::string>& notes) {
  int held = file.record_count();
  if (held > kLastRecord)
    notes.push_back(name + ": " + RestNotRead());
  else if (file.size_in_bytes() % file.record_length() != 0)
    notes.push_back(name + ": the last record is cut short; its missing bytes read as zeros");
  if (counted_last > held && counted_last >= first) {
    notes.push_back(name + ": the header counts " + std::to_string(counted_last - first + 1) + " " +
                    what + ", the file holds " + std::to_string(std::max(held - first + 1, 0)));
    return held;
  }
  return counted_last;
}

// The file read-only when it is there (`stored` then present); a missing one
// is noted.
template <typename Stored>
std::unique_ptr<RandomFile> OpenIfPresent(Disk& disk, const std::string& name, int record_length,
                                          Stored& stored, std::vector<std::string>& notes) {
  stored.file = name;
  stored.present = disk.Exists(name);
  if (!stored.present) {
    notes.push_back(name + ": no such file");
    return nullptr;
  }
  return disk.OpenRandomReadOnly(name, record_length, Reads::kEntriesFromMemory);
}

StoredEntries ReadEntries(Disk& disk, const std::string& name, std::vector<std::string>& notes) {
  StoredEntries stored;
  std::unique_ptr<RandomFile> file = OpenIfPresent(disk, name, kEntryRecordLength, stored, notes);
  if (!file) return stored;
  EntryBytes bytes;
  file->Read(kHeaderRecord, bytes.data());
  std::int16_t last_check = 0;
  int next_record = DecodeHeader(bytes, &last_check).next_record;
  // The entries run to NextRecord - 1: records after it are no entries.
  int last = LastRecord(*file, kFirstEntryRecord, next_record - 1, name, "entries", notes);
  for (int record = kFirstEntryRecord; record <= last; ++record) {
    file->Read(record, bytes.data());
    stored.entries.push_back({record - 1, DecodeEntry(bytes)});
  }
  return stored;
}

StoredNames ReadNames(Disk& disk, const std::string& name, std::vector<std::string>& notes) {
  StoredNames stored;
  std::unique_ptr<RandomFile> file = OpenIfPresent(disk, name, kNameRecordLength, stored, notes);
  if (!file) return stored;
  NameBytes bytes;
  file->Read(kHeaderRecord, bytes.data());
  int last =
      LastRecord(*file, kFirstNameRecord, DecodeNamesHeader(bytes) - 1, name, "names", notes);
  for (int record = kFirstNameRecord; record <= last; ++record) {
    file->Read(record, bytes.data());
    stored.names.emplace_back(bytes.begin(), bytes.end());
  }
  return stored;
}

// INCOME.DAT when it is there, made by its first use and so not noted when
// missing; a damaged one is noted and its income left out, as the forecast
// refuses it.
void ReadIncome(Disk& disk, StoredData& data) {
  StoredIncomes& stored = data.income;
  stored.file = kIncomeFile;
  stored.present = disk.Exists(kIncomeFile);
  if (!stored.present) return;
  std::unique_ptr<RandomFile> file = disk.OpenRandomReadOnly(kIncomeFile, kIncomeRecordLength);
  if (file->size_in_bytes() % kIncomeRecordLength != 0) {
    data.notes.push_back(stored.file + ": the last record is cut short; its income is left out");
    return;
  }
  std::vector<std::uint8_t> bytes(kIncomeRecordLength);
  for (int record = 1; record <= file->record_count(); ++record) {
    file->Read(record, bytes.data());
    std::optional<IncomeRecord> income = DecodeIncome(bytes);
    if (!income) {
      data.notes.push_back(stored.file + ": record " + std::to_string(record) +
                           " holds no income; its income is left out");
      stored.incomes.clear();
      return;
    }
    stored.incomes.push_back({record, *income});
  }
}

// As the program reads them: a file that is no regular file counts as
// missing, and one whose lines run too long ends there.
// The statements file is made by the first reconcile: missing, it is no
// note. Damaged, its statements are left out with a note.
StoredStatements ReadStatements(Disk& disk, std::vector<std::string>& notes) {
  StoredStatements stored;
  stored.file = kStatementsFile;
  stored.present = disk.Exists(kStatementsFile);
  if (!stored.present) return stored;
  std::unique_ptr<RandomFile> file =
      disk.OpenRandomReadOnly(kStatementsFile, kStatementRecordLength);
  const bool cut_short = file->size_in_bytes() % kStatementRecordLength != 0;
  std::vector<StatementRecordBytes> records(file->record_count() - (cut_short ? 1 : 0));
  for (std::size_t i = 0; i < records.size(); ++i)
    file->Read(static_cast<int>(i) + 1, records[i].data());
  DecodedStatements decoded = DecodeStatements(records, cut_short);
  if (!decoded.damage.empty()) {
    notes.push_back(stored.file + ": damaged (" + decoded.damage +
                    "); its statements are left out");
    return stored;
  }
  for (StatementBlock& block : decoded.blocks)
    if (block.kind == statement_kind::kStatement) stored.reconciled.push_back(std::move(block));
  return stored;
}

void ReadAccountNames(Disk& disk, StoredData& data) {
  std::unique_ptr<TextReader> reader;
  try {
    reader = disk.OpenText(kAccountNamesFile);
    for (int k = 1; k <= kAccountCount && !reader->AtEnd(); ++k)
      data.account_names[k] = AccountNameFromLine(reader->ReadLine());
  } catch (const DeviceError& error) {
    if (error.code() != err::kFileNotFound && error.code() != err::kInputPastEnd) throw;
  }
}

}  // namespace

bool StoredData::AnyPresent() const {
  auto present = [](const auto& file) { return file.present; };
  return std::any_of(checks.begin() + 1, checks.end(), present) ||
         std::any_of(groups.begin() + 1, groups.end(), present) || unpaid.present ||
         invest.present || invest_names.present;
}

StoredData ReadStoredData(Disk& disk) {
  StoredData data;
  ReadAccountNames(disk, data);
  for (int k = 1; k <= kAccountCount; ++k) {
    data.checks[k] = ReadEntries(disk, CheckFileName(k), data.notes);
    data.groups[k] = ReadNames(disk, GroupFileName(k), data.notes);
  }
  data.unpaid = ReadEntries(disk, kUnpaidFile, data.notes);
  data.invest = ReadEntries(disk, kInvestFile, data.notes);
  data.invest_names = ReadNames(disk, kInvestNamesFile, data.notes);
  ReadIncome(disk, data);
  data.statements = ReadStatements(disk, data.notes);
  // A data set made before budgets has none: no note.
  data.budgets.present = disk.Exists(kBudgetFile);
  if (data.budgets.present) data.budgets.bytes = disk.ReadBytes(kBudgetFile);
  return data;
}

}  // namespace tw
