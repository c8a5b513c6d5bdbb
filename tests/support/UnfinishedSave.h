#pragma once
// An unfinished save on a data directory, as a kill between its writes
// leaves it: `entry` appended to account 1's check file, its rollback file
// on the disk, the new header written and the entry not.

#include <cerrno>
#include <filesystem>
#include <memory>

#include "store/DataFiles.h"
#include "store/Save.h"
#include "support/ScriptedCalls.h"
#include "text/ErrorCode.h"

namespace tw::testing {

inline void LeaveUnfinishedSave(const std::filesystem::path& dir, const EntryRecord& entry) {
  auto calls = std::make_shared<ScriptedCalls>();
  Disk disk(Drives{dir, {}}, calls);
  DataFiles files(disk);
  files.OpenAccountFiles();
  files.current_entry = entry;
  calls->Restart();
  calls->FailAt(6, EIO, 1000);  // from the second write in place on
  try {
    SaveWhole(files, [&] {
      files.AppendEntry();
      files.ApplyToBalance();
    });
  } catch (const DeviceError&) {
  }
}

}  // namespace tw::testing
