#include "store/NewFiles.h"

#include <memory>
#include <string>

#include "records/Int16.h"
#include "store/Rollback.h"
#include "store/SaveLock.h"
#include "text/ErrorCode.h"

namespace tw {
namespace {

// A names file without names: NextNameRecord the first name record, then
// blanks.
std::unique_ptr<RandomFile> StartNamesFile(Disk& disk, const std::string& path) {
  NameBytes header = EncodeNamesHeader(kFirstNameRecord);
  auto file = disk.OpenRandom(path, kNameRecordLength);
  file->Write(kHeaderRecord, header.data());
  return file;
}

// An entry file without entries: NextRecord the first entry record, the
// marker where the file carries one, zeros everywhere else (no balance,
// never balanced).
std::unique_ptr<RandomFile> StartEntryFile(Disk& disk, const std::string& path, bool marker) {
  EntryBytes header{};
  PutInt16(&header[header_field::kNextRecord], kFirstEntryRecord);
  if (marker) PutInt16(&header[header_field::kMarker], kHeaderMarker);
  auto file = disk.OpenRandom(path, kEntryRecordLength);
  file->Write(kHeaderRecord, header.data());
  return file;
}

// Every file of a set at `prefix` (a drive, or a drive and a folder), each
// flushed to the device.
void MakeSetFlushed(Disk& disk, const std::string& prefix) {
  for (int k = 1; k <= kAccountCount; ++k) {
    StartNamesFile(disk, prefix + GroupFileName(k))->Sync();
    StartEntryFile(disk, prefix + CheckFileName(k), true)->Sync();
  }
  StartNamesFile(disk, prefix + kInvestNamesFile)->Sync();
  StartEntryFile(disk, prefix + kInvestFile, true)->Sync();
  StartEntryFile(disk, prefix + kUnpaidFile, false)->Sync();
  disk.FlushDirectoryOf(prefix + kUnpaidFile);
}

}  // namespace

std::vector<std::string> DataSetNames() {
  std::vector<std::string> names;
  for (int k = 1; k <= kAccountCount; ++k) {
    names.push_back(GroupFileName(k));
    names.push_back(CheckFileName(k));
  }
  for (const char* name : {kInvestNamesFile, kInvestFile, kUnpaidFile}) names.push_back(name);
  return names;
}

void StartNewDataSet(DataFiles& files) {
  files.CloseAll();
  Disk& disk = files.disk();
  const std::string& drive = files.data_drive;
  const std::string folder = drive + kNewSetFolder;
  // While the new set takes the old one's place, file by file, readers wait.
  const SaveLock lock = LockForSave(disk, drive);
  // Sets left by an earlier start that could not finish: this one replaces them.
  disk.RemoveFolder(folder);
  disk.RemoveFolder(drive + kNewSetReady);
  disk.MakeFolder(folder);
  try {
    MakeSetFlushed(disk, folder + "/");
    disk.Rename(folder, drive + kNewSetReady);
  } catch (const DeviceError&) {
    try {
      disk.RemoveFolder(folder);
    } catch (const DeviceError&) {
    }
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
  const std::string ready = drive + kNewSetReady;
  const std::vector<std::string> names = DataSetNames();
  disk.FlushDirectoryOf(ready);  // the rename that made it ready comes first
  for (const std::string& name : names)
    if (disk.Exists(ready + "/" + name)) disk.Rename(ready + "/" + name, drive + name);
  disk.DeletePattern(drive + kDataFilesPattern, names);
  disk.DeletePattern(drive + kSettingsFilesPattern);
  if (disk.Exists(drive + kRollbackFile)) disk.Delete(drive + kRollbackFile);
  disk.RemoveFolder(ready);
  disk.FlushDirectoryOf(ready);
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

}  // namespace tw
