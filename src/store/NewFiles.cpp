#include "store/NewFiles.h"

#include <memory>
#include <string>

#include "records/HistoryRecord.h"
#include "records/Int16.h"
#include "store/Rollback.h"
#include "store/WorkNames.h"
#include "store/SaveLock.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

std::string Bytes(const auto& record) {
  return std::string(record.begin(), record.end());
}

// A names file without names: NextNameRecord the first name record, then
// blanks.
NameBytes NamesFileHeader() {
  return EncodeNamesHeader(kFirstNameRecord);
}

// An entry file without entries: NextRecord the first entry record, the
// marker where the file carries one, zeros everywhere else (no balance,
// never balanced).
EntryBytes EntryFileHeader(bool marker) {
  EntryBytes header{};
  PutInt16(&header[header_field::kNextRecord], kFirstEntryRecord);
  if (marker) PutInt16(&header[header_field::kMarker], kHeaderMarker);
  return header;
}

void StartNamesFile(Disk& disk, const std::string& path) {
  disk.OpenRandom(path, kNameRecordLength)->Write(kHeaderRecord, NamesFileHeader().data());
}

void StartEntryFile(Disk& disk, const std::string& path, bool marker) {
  disk.OpenRandom(path, kEntryRecordLength)->Write(kHeaderRecord, EntryFileHeader(marker).data());
}

// Every file of a set in `folder`, each flushed to the device, and the
// folder too.
void MakeSetFlushed(WorkDirectory& folder) {
  for (int k = 1; k <= kAccountCount; ++k) {
    folder.WriteNew(GroupFileName(k), Bytes(NamesFileHeader()));
    folder.WriteNew(CheckFileName(k), Bytes(EntryFileHeader(true)));
  }
  folder.WriteNew(kInvestNamesFile, Bytes(NamesFileHeader()));
  folder.WriteNew(kInvestFile, Bytes(EntryFileHeader(true)));
  folder.WriteNew(kUnpaidFile, Bytes(EntryFileHeader(false)));
  folder.WriteNew(kHistoryFile, "");
  folder.Flush();
}

// Removes the folder of a set, or what of it can go, after a failure.
void RemoveQuietly(WorkDirectory& dir, const std::string& folder) {
  try {
    dir.RemoveFolder(folder);
  } catch (const DeviceError&) {
  }
}

}  // namespace

std::vector<DataSetFile> DataSetFiles() {
  std::vector<DataSetFile> files;
  for (int k = 1; k <= kAccountCount; ++k) {
    files.push_back({GroupFileName(k), kNameRecordLength});
    files.push_back({CheckFileName(k), kEntryRecordLength});
  }
  files.push_back({kInvestNamesFile, kNameRecordLength});
  files.push_back({kInvestFile, kEntryRecordLength});
  files.push_back({kUnpaidFile, kEntryRecordLength});
  return files;
}

std::vector<std::string> DataSetNames() {
  std::vector<std::string> names;
  for (const DataSetFile& file : DataSetFiles()) names.push_back(file.name);
  return names;
}

void StartNewDataSet(DataFiles& files) {
  files.CloseAll();
  Disk& disk = files.disk();
  const std::string& drive = files.data_drive;
  // While the new set takes the old one's place, file by file, readers wait.
  const SaveLock lock = LockForSave(disk, drive);
  WorkDirectory dir = disk.WorkDirectoryOf(drive);
  // What is not the program's at either name stops the set before any change.
  dir.Expect(kNewSetFolder, Standing::kFolder);
  dir.Expect(kNewSetReady, Standing::kFolder);
  // Sets left by an earlier start that could not finish: this one replaces them.
  dir.RemoveFolder(kNewSetFolder);
  dir.RemoveFolder(kNewSetReady);
  dir.MakeFolder(kNewSetFolder);
  try {
    WorkDirectory folder = dir.Folder(kNewSetFolder);
    MakeSetFlushed(folder);
    dir.Rename(kNewSetFolder, kNewSetReady);
  } catch (const DeviceError&) {
    RemoveQuietly(dir, kNewSetFolder);
    throw;
  }
  // From here on the new set counts: recovery finishes what a kill or a
  // failure stops, and until it has, the drive takes no writes.
  try {
    PutNewSetInPlace(disk, drive);
  } catch (const DeviceError&) {
    try {
      files.RecoverUnfinishedWork();
    } catch (const DeviceError&) {
    }
    throw;
  }
  files.RecoverUnfinishedWork();  // an unfinished save of the old set is gone with it
}

void PutNewSetInPlace(Disk& disk, const std::string& drive) {
  WorkDirectory dir = disk.WorkDirectoryOf(drive);
  WorkDirectory ready = dir.Folder(kNewSetReady);
  for (const std::string& name : ready.Names()) ready.Expect(name, Standing::kFile);
  dir.Flush();  // the rename that made it ready comes first
  std::vector<std::string> names = DataSetNames();
  names.push_back(kHistoryFile);
  for (const std::string& name : names)
    if (ready.At(name) == Standing::kFile) disk.MoveIn(ready, name, drive + name);
  disk.DeletePattern(drive + kDataFilesPattern, names);
  disk.DeletePattern(drive + kSettingsFilesPattern);
  // One that is not the program's stays for recovery to tell of.
  if (dir.At(kRollbackFile) == Standing::kFile) dir.RemoveFile(kRollbackFile);
  dir.RemoveFolder(kNewSetReady);
  dir.Flush();
}

void StartAccountFiles(DataFiles& files, int k) {
  StartNamesFile(files.disk(), files.data_drive + GroupFileName(k));
  StartEntryFile(files.disk(), files.data_drive + CheckFileName(k), true);
}

void StartInvestFiles(DataFiles& files) {
  StartNamesFile(files.disk(), files.data_drive + kInvestNamesFile);
  StartEntryFile(files.disk(), files.data_drive + kInvestFile, true);
}

void StartUnpaidFile(DataFiles& files) {
  StartEntryFile(files.disk(), files.data_drive + kUnpaidFile, false);
}

void StartHistoryFile(DataFiles& files) {
  files.disk().OpenRandom(files.data_drive + kHistoryFile, kHistoryRecordLength);
}

}  // namespace tw
