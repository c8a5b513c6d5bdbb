#include "store/Dump.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>

#include "records/BudgetRecord.h"
#include "records/DataSet.h"
#include "records/DumpFormat.h"
#include "records/IncomeRecord.h"
#include "records/Int16.h"
#include "records/HistoryRecord.h"
#include "records/Records.h"
#include "records/StatementRecords.h"
#include "store/DiskFile.h"
#include "store/FileNames.h"
#include "store/SaveLock.h"
#include "store/HistoryDump.h"
#include "store/SystemCalls.h"
#include "text/ErrorCode.h"
#include "text/ExitStatus.h"

// Output: for each file, a comment line with its header values, a CSV header
// line and one row per physical record from record 2 to the end of the file,
// or to the last record a data file can hold (kLastRecord); INCOME.DAT,
// BUDGET.DAT and the statements file, which have no header record, from
// record 1.
// Several files follow each other in the order given, separated by one blank
// line; a file that cannot be read prints nothing on standard output and a
// one-line message on standard error.

namespace tw {
namespace {

constexpr const char* kUsage = "usage: tallywix dump [--record-length 20|46|48|124] FILE...";

struct DumpRequest {
  int record_length = 0;  // 0: by the file's name
  std::vector<std::string> files;
};

std::optional<DumpRequest> ParseArguments(const std::vector<std::string>& args) {
  DumpRequest request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--record-length" || arg.starts_with("--record-length=")) {
      std::string value = arg == "--record-length" ? (++i < args.size() ? args[i] : std::string())
                                                   : arg.substr(arg.find('=') + 1);
      int length = 0;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
      if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
      if (length != kNameRecordLength && length != kEntryRecordLength &&
          length != kStatementRecordLength && length != kBudgetRecordLength)
        return std::nullopt;
      request.record_length = length;
    } else if (arg.starts_with("--")) {
      return std::nullopt;
    } else {
      request.files.push_back(arg);
    }
  }
  if (request.files.empty()) return std::nullopt;
  return request;
}

int RecordLengthByName(const std::string& name) {
  if (SameNameIgnoringCase(name, kIncomeFile)) return kIncomeRecordLength;
  if (SameNameIgnoringCase(name, kStatementsFile)) return kStatementRecordLength;
  if (SameNameIgnoringCase(name, kBudgetFile)) return kBudgetRecordLength;
  return MatchesPattern(kGroupFilesPattern, name) || SameNameIgnoringCase(name, kInvestNamesFile)
             ? kNameRecordLength
             : kEntryRecordLength;
}

std::filesystem::path DirectoryOf(const std::string& name) {
  std::filesystem::path given(name);
  return given.has_parent_path() ? given.parent_path() : ".";
}

std::string TextOf(const std::uint8_t* bytes, int width) {
  return ShownText(std::string_view(reinterpret_cast<const char*>(bytes), width));
}

void DumpEntryFile(RandomFile& file, int records, std::ostream& out) {
  EntryBytes bytes;
  file.Read(kHeaderRecord, bytes.data());
  std::int16_t last_check = 0;
  AccountHeader header = DecodeHeader(bytes, &last_check);
  std::string date = ShownText(header.date_last_balanced);
  std::string quoted_date;
  for (char c : date) quoted_date += c == '"' ? std::string("\"\"") : std::string(1, c);
  out << "# next_record=" << header.next_record << " last_check=" << last_check
      << " minimum_balance=" << header.minimum_balance << " date_balanced=\"" << quoted_date
      << "\" balance=" << FormatAmount(header.balance) << "\n";
  out << "record,type,month,day,year,flag,verified,check,group,amount,remarks\n";
  for (int record = kFirstEntryRecord; record <= records; ++record) {
    file.Read(record, bytes.data());
    EntryRecord entry = DecodeEntry(bytes);
    out << record << ',' << CsvField(TextOf(&bytes[entry_field::kType], 1)) << ',' << entry.month
        << ',' << entry.day << ',' << entry.year << ','
        << CsvField(TextOf(&bytes[entry_field::kTax], 1)) << ','
        << CsvField(TextOf(&bytes[entry_field::kVerified], 1)) << ',' << entry.check_number << ','
        << entry.group_number << ',' << FormatAmount(entry.amount) << ','
        << CsvField(ShownText(entry.remarks)) << "\n";
  }
}

void DumpNamesFile(RandomFile& file, int records, std::ostream& out) {
  NameBytes bytes;
  file.Read(kHeaderRecord, bytes.data());
  out << "# next_name_record=" << DecodeNamesHeader(bytes) << "\n";
  out << "record,name\n";
  for (int record = kHeaderRecord + 1; record <= records; ++record) {
    file.Read(record, bytes.data());
    out << record << ',' << CsvField(TextOf(bytes.data(), kNameRecordLength)) << "\n";
  }
}

// INCOME.DAT has no header: every record from record 1 is an income (or a
// deleted one); a record of another state shows that byte and its fields.
void DumpIncomeFile(RandomFile& file, int records, std::ostream& out) {
  out << "# expected income, no header record\n";
  out << "record,state,account,month,day,year,repeat,amount,payee\n";
  std::vector<std::uint8_t> bytes(kIncomeRecordLength);
  for (int record = 1; record <= records; ++record) {
    file.Read(record, bytes.data());
    std::vector<std::uint8_t> fields = bytes;
    fields[income_field::kState] = kIncomeState;
    const IncomeRecord income = *DecodeIncome(fields);
    out << record << ',' << CsvField(TextOf(&bytes[income_field::kState], 1)) << ','
        << income.account << ',' << income.month << ',' << income.day << ',' << income.year << ','
        << CsvField(TextOf(&bytes[income_field::kRepeat], 1)) << ',' << FormatAmount(income.amount)
        << ',' << CsvField(ShownText(income.payee)) << "\n";
  }
}

// The budgets have no header: every record from the first is one.
void DumpBudgetFile(RandomFile& file, int records, std::ostream& out) {
  out << "# record_length=" << kBudgetRecordLength << "\n";
  out << "record,account,group,year,rollover,name,jan,feb,mar,apr,may,jun,jul,aug,sep,oct,nov,"
         "dec\n";
  std::vector<std::uint8_t> bytes(kBudgetRecordLength);
  for (int record = 1; record <= records; ++record) {
    file.Read(record, bytes.data());
    const BudgetRecord budget = DecodeBudget(bytes);
    out << record << ',' << budget.account << ',' << budget.group << ',' << budget.year << ','
        << CsvField(TextOf(&bytes[budget_field::kRollover], 1)) << ','
        << CsvField(TextOf(&bytes[budget_field::kName], kBudgetNameWidth));
    for (double amount : budget.amounts) out << ',' << FormatAmount(amount);
    out << "\n";
  }
}

// Each record of the statements file, heads and entries under one set of
// columns: a head fills the statement's, an entry the entry's.
void DumpStatementsFile(RandomFile& file, int records, std::ostream& out) {
  out << "# statements\n";
  out << "record,kind,account,entries,month,day,year,type,check,amount,payee,match,opening,ending,"
         "difference,reconciled,balance_given,opening_given\n";
  StatementRecordBytes bytes;
  for (int record = 1; record <= records; ++record) {
    file.Read(record, bytes.data());
    out << record << ',' << CsvField(TextOf(&bytes[statement_field::kKind], 1)) << ',';
    if (bytes[statement_field::kKind] == statement_kind::kEntry) {
      KeptEntry e = DecodeKeptEntry(bytes);
      out << ",," << e.date.month << ',' << e.date.day << ',' << e.date.year << ','
          << CsvField(TextOf(&bytes[kept_entry_field::kType], 1)) << ',' << e.check_number << ','
          << FormatAmount(e.amount) << ',' << CsvField(ShownText(e.payee)) << ','
          << CsvField(TextOf(&bytes[kept_entry_field::kMatch], 1)) << ",,,,,,\n";
      continue;
    }
    StatementBlock head = DecodeStatementHead(bytes);
    char reconciled[32];
    std::snprintf(reconciled, sizeof reconciled, "%02d-%02d-%04d", head.reconciled.month,
                  head.reconciled.day, head.reconciled.year);
    out << head.account << ',' << GetInt16(&bytes[statement_field::kEntries]) << ','
        << head.date.month << ',' << head.date.day << ',' << head.date.year << ",,,,,,"
        << FormatAmount(head.opening) << ',' << FormatAmount(head.ending) << ','
        << FormatAmount(head.difference) << ',' << reconciled << ','
        << (head.balance_given ? 'Y' : 'N') << ',' << (head.opening_given ? 'Y' : 'N') << "\n";
  }
}

}  // namespace

std::string RestNotRead() {
  return "records after " + std::to_string(kLastRecord) + " were not read: no data file holds more";
}

// Finds the file as the program would (whatever the case of its name), opens
// it read-only and prints it. The records are read through the read window,
// and never more than a data file can hold, so a file of any length costs
// the same little memory.
void DumpDataFile(const std::shared_ptr<SystemCalls>& calls, const std::string& name,
                  int record_length, std::ostream& out, std::vector<std::string>& notes) {
  std::string file_name = std::filesystem::path(name).filename().string();
  std::filesystem::path found = name;
  try {
    if (!file_name.empty()) found = FindIgnoringCase(*calls, DirectoryOf(name), file_name);
  } catch (const DeviceError&) {
    // The directory cannot be read: the open below says why.
  }
  if (IsHistoryName(file_name)) {
    OpenDiskFile(calls, found, name, kHistoryRecordLength, true);  // raises what stops the read
    std::ostringstream err;
    DumpHistoryFile(calls, found, out, err);
    std::istringstream told(err.str());
    for (std::string line; std::getline(told, line);) notes.push_back(line);
    return;
  }
  if (record_length == 0) record_length = RecordLengthByName(file_name);
  auto file = OpenDiskFile(calls, found, name, record_length, true, Reads::kEntriesFromMemory);

  const int held = file->record_count();
  const int records = std::min(held, kLastRecord);
  if (held > kLastRecord)
    notes.push_back(name + ": " + RestNotRead());
  else if (int part = static_cast<int>(file->size_in_bytes() % record_length); part != 0)
    notes.push_back(name + ": the last record (" + std::to_string(records) + ") has only " +
                    std::to_string(part) + " of its " + std::to_string(record_length) +
                    " bytes; the missing bytes are shown as zeros");
  if (SameNameIgnoringCase(file_name, kIncomeFile) && record_length == kIncomeRecordLength)
    DumpIncomeFile(*file, records, out);
  else if (record_length == kNameRecordLength)
    DumpNamesFile(*file, records, out);
  else if (record_length == kBudgetRecordLength)
    DumpBudgetFile(*file, records, out);
  else if (record_length == kStatementRecordLength)
    DumpStatementsFile(*file, records, out);
  else
    DumpEntryFile(*file, records, out);
}

int RunDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const LockWait& wait) {
  std::optional<DumpRequest> request = ParseArguments(args);
  if (!request) {
    err << kUsage << "\n";
    return exit_status::kUsage;
  }
  std::shared_ptr<SystemCalls> calls = MakeRealSystemCalls();
  int status = exit_status::kEnded;
  bool first = true;
  for (const auto& name : request->files) {
    // Each file is composed whole first, so a read error halfway prints none of it.
    std::ostringstream block;
    std::vector<std::string> notes;
    try {
      ReadBetweenSaves(*calls, DirectoryOf(name), wait, [&] {
        block.str("");
        notes.clear();
        DumpDataFile(calls, name, request->record_length, block, notes);
      });
    } catch (const DeviceError& error) {
      err << "tallywix dump: " << error.what() << "\n";
      status = exit_status::kFileUnread;
      continue;
    }
    for (const std::string& note : notes) err << "tallywix dump: " << note << "\n";
    if (!first) out << "\n";
    out << block.str();
    first = false;
  }
  return status;
}

}  // namespace tw
