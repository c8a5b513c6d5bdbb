#include "records/NewFiles.h"

#include <string>

#include "records/Int16.h"

namespace tw {
namespace {

// A names file without names: NextNameRecord the first name record, then
// blanks.
void StartNamesFile(DataFiles& files, const std::string& name) {
  NameBytes header = EncodeNamesHeader(kFirstNameRecord);
  files.disk()
      .OpenRandom(files.data_drive + name, kNameRecordLength)
      ->Write(kHeaderRecord, header.data());
}

// An entry file without entries: NextRecord the first entry record, the
// marker where the file carries one, zeros everywhere else (no balance,
// never balanced).
void StartEntryFile(DataFiles& files, const std::string& name, bool marker) {
  EntryBytes header{};
  PutInt16(&header[header_field::kNextRecord], kFirstEntryRecord);
  if (marker) PutInt16(&header[header_field::kMarker], kHeaderMarker);
  files.disk()
      .OpenRandom(files.data_drive + name, kEntryRecordLength)
      ->Write(kHeaderRecord, header.data());
}

}  // namespace

void DeleteDataFiles(DataFiles& files) {
  files.CloseAll();
  files.disk().DeletePattern(files.data_drive + kDataFilesPattern);
}

void DeleteSettingsFiles(DataFiles& files) {
  files.disk().DeletePattern(files.data_drive + kSettingsFilesPattern);
}

void StartAccountFiles(DataFiles& files, int k) {
  StartNamesFile(files, GroupFileName(k));
  StartEntryFile(files, CheckFileName(k), true);
}

void StartInvestFiles(DataFiles& files) {
  StartNamesFile(files, kInvestNamesFile);
  StartEntryFile(files, kInvestFile, true);
}

void StartUnpaidFile(DataFiles& files) {
  StartEntryFile(files, kUnpaidFile, false);
}

}  // namespace tw
