#pragma once
// The settings the program that takes this one's place must be given. It
// starts in the data directory, where a relative drive directory or printer
// file would name another place, so those go across made absolute.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "store/Disk.h"

namespace tw {

// TALLYWIX_DRIVE_A.._D for each letter with a directory, as `drives`
// resolved them, and TALLYWIX_PRINTER when it names a relative file, taken
// from `start_dir`. Other settings pass across unchanged in the environment.
std::vector<std::pair<std::string, std::string>> AbsoluteSettings(
    const Drives& drives, const std::string& printer_setting,
    const std::filesystem::path& start_dir);

}  // namespace tw
