#pragma once
// Every data file as CSV, each in a file of its own.

#include <filesystem>
#include <memory>
#include <vector>

#include "export/StoredData.h"
#include "store/Disk.h"
#include "store/SystemCalls.h"

namespace tw {

// Writes the dump of each data file `data` found on `disk` into `csv_dir`
// ("check1.dat" as "check1.csv"), reading and writing through `calls`;
// returns the paths written.
std::vector<std::filesystem::path> WriteCsvFiles(Disk& disk, const StoredData& data,
                                                 const std::filesystem::path& csv_dir,
                                                 const std::shared_ptr<SystemCalls>& calls);

}  // namespace tw
