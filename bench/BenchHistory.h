#pragma once
// A full history of saves for the benchmarks, made by the program's own
// saves: each changes the amounts of a run of entries of account 1.

#include <filesystem>

#include "store/DataFiles.h"
#include "store/Disk.h"
#include "store/Save.h"

namespace bench {

// `saves` saves on the data set in `dir`, each changing the amounts of
// `entries` entries of check1.dat (which must hold that many).
inline void FillHistory(const std::filesystem::path& dir, int saves, int entries) {
  tw::Disk disk(tw::Drives{dir, {}});
  tw::DataFiles files(disk);
  files.OpenAccountFiles();
  const int last = files.header.next_record - 1;
  for (int save = 0; save < saves; ++save) {
    tw::SaveWhole(files, {"change"}, [&] {
      for (int i = 0; i < entries; ++i) {
        const int record = tw::kFirstEntryRecord + (save * entries + i) % (last - 1);
        files.ReadEntry(record);
        files.current_entry.amount += 0.01;
        files.WriteEntry(record);
      }
    });
  }
}

}  // namespace bench
