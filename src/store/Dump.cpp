#include "store/Dump.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <sstream>

#include "records/DataSet.h"
#include "records/DumpFormat.h"
#include "records/HistoryRecord.h"
#include "records/Records.h"
#include "store/DiskFile.h"
#include "store/FileNames.h"
#include "store/HistoryDump.h"
#include "store/SystemCalls.h"
#include "text/ErrorCode.h"
#include "text/ExitStatus.h"

// Output: for each file, a comment line with its header values, a CSV header
// line and one row per physical record from record 2 to the end of the file.
// Several files follow each other in the order given, separated by one blank
// line; a file that cannot be read prints nothing on standard output and a
// one-line message on standard error.

namespace tw {
namespace {

constexpr const char* kUsage = "usage: tallywix dump [--record-length 20|46] FILE...";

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
      if (length != kNameRecordLength && length != kEntryRecordLength) return std::nullopt;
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
  return MatchesPattern(kGroupFilesPattern, name) || SameNameIgnoringCase(name, kInvestNamesFile)
             ? kNameRecordLength
             : kEntryRecordLength;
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

// Finds the file as the program would (whatever the case of its name), opens
// it read-only and prints it.
void DumpFile(const std::shared_ptr<SystemCalls>& calls, const std::string& name, int record_length,
              std::ostream& out, std::ostream& err) {
  std::filesystem::path given(name);
  std::filesystem::path dir = given.has_parent_path() ? given.parent_path() : ".";
  std::string file_name = given.filename().string();
  std::filesystem::path found = given;
  try {
    if (!file_name.empty()) found = FindIgnoringCase(*calls, dir, file_name);
  } catch (const DeviceError&) {
    // The directory cannot be read: the open below says why.
  }
  if (IsHistoryName(file_name)) {
    OpenDiskFile(calls, found, name, kHistoryRecordLength, true);  // raises what stops the read
    return DumpHistoryFile(calls, found, out, err);
  }
  if (record_length == 0) record_length = RecordLengthByName(file_name);
  auto file = OpenDiskFile(calls, found, name, record_length, true);

  std::int64_t size = file->size_in_bytes();
  int records = file->record_count();
  if (int part = static_cast<int>(size % record_length); part != 0)
    err << "tallywix dump: " << name << ": the last record (" << records << ") has only " << part
        << " of its " << record_length << " bytes; the missing bytes are shown as zeros\n";
  if (record_length == kNameRecordLength)
    DumpNamesFile(*file, records, out);
  else
    DumpEntryFile(*file, records, out);
}

}  // namespace

int RunDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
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
    std::ostringstream warnings;
    try {
      DumpFile(calls, name, request->record_length, block, warnings);
    } catch (const DeviceError& error) {
      err << "tallywix dump: " << error.what() << "\n";
      status = exit_status::kFileUnread;
      continue;
    }
    err << warnings.str();
    if (!first) out << "\n";
    out << block.str();
    first = false;
  }
  return status;
}

}  // namespace tw
