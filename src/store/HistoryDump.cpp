#include "store/HistoryDump.h"

#include "records/DataSet.h"
#include "records/DumpFormat.h"
#include "store/Disk.h"
#include "store/FileNames.h"
#include "store/HistoryFile.h"

// Output: a comment line with the header's values, a column line, then for
// each save a row per record it changed (before and after in hexadecimal;
// empty when the record was not there), a row per text file it rewrote (the
// texts themselves), and a row for a file whose length it changed without a
// record, or for a save without files (a utility's, one too large to keep).

namespace tw {
namespace {

std::string Hex(const std::optional<std::string>& bytes) {
  return bytes ? HexBytes(*bytes) : std::string();
}

std::string Utc(std::int64_t when) {
  return TimeOf(when, "%Y-%m-%dT%H:%M:%SZ", true);
}

const char* KindName(SaveKindCode kind) {
  switch (kind) {
    case SaveKindCode::kRecords:
      return "records";
    case SaveKindCode::kReplaced:
      return "replaced";
    case SaveKindCode::kUndo:
      return "undo";
    case SaveKindCode::kTooLarge:
      return "too large";
  }
  return "";
}

void DumpSave(const HistorySave& save, std::ostream& out) {
  std::string undoes;
  for (std::uint32_t id : save.undoes) undoes += (undoes.empty() ? "" : " ") + std::to_string(id);
  const std::string start = std::to_string(save.id) + ',' + Utc(save.when) + ',' +
                            CsvField(save.program) + ',' + KindName(save.kind) + ',' +
                            CsvField(undoes) + ',';
  if (save.files.empty())
    out << start << CsvField(save.replaced) << ",,,,," << CsvField(save.backup) << "\n";
  for (const FileChange& file : save.files) {
    const std::string of_file = start + CsvField(file.name) + ',';
    const std::string lengths =
        ',' + std::to_string(file.length_before) + ',' + std::to_string(file.length_after) + ',';
    if (file.is_text()) {
      out << of_file << ",,," << CsvField(file.text_before.value_or("")) << ','
          << CsvField(file.text_after.value_or("")) << "\n";
      continue;
    }
    if (file.records.empty()) out << of_file << lengths << ",\n";
    for (const RecordChange& change : file.records)
      out << of_file << change.record << lengths << Hex(change.before) << ',' << Hex(change.after)
          << "\n";
  }
}

}  // namespace

bool IsHistoryName(const std::string& name) {
  const std::string prefix = kHistoryFile;
  return name.size() >= prefix.size() &&
         SameNameIgnoringCase(name.substr(0, prefix.size()), prefix);
}

void DumpHistoryFile(const std::shared_ptr<SystemCalls>& calls, const std::filesystem::path& path,
                     std::ostream& out, std::ostream& err) {
  Disk disk(Drives{path.has_parent_path() ? path.parent_path() : ".", {}}, calls);
  DataFiles files(disk);
  HistoryFile history(files, path.filename().string());
  const HistoryLook look = history.Look(true);
  if (look.state == HistoryLook::State::kDamaged) {
    err << "tallywix dump: " << path.string() << " does not add up: " << look.damage << "\n";
    return;
  }
  if (look.dropped_cut_short)
    err << "tallywix dump: " << path.string()
        << ": the newest save was cut short (a kill while it was written) and is left out\n";
  const HistoryHeader& h = look.header;
  out << "# saves=" << h.saves << " next_id=" << h.next_id << " ring_records=" << h.capacity
      << " used=" << h.used << "\n";
  out << "id,time,program,kind,undoes,file,record,length_before,length_after,before,after\n";
  for (int position : look.positions) {
    const std::optional<HistorySave> save = history.ReadSave(h, position);
    if (save)
      DumpSave(*save, out);
    else
      err << "tallywix dump: " << path.string() << ": the save at record " << position + 2
          << " does not add up; left out\n";
  }
}

}  // namespace tw
