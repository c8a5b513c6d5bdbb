#pragma once
// Writing a picture file on the data drive in one step, so that an old
// picture of the same name is replaced whole or not at all.

#include <filesystem>
#include <string>

#include "store/Disk.h"

namespace tw {

// Writes `text` to a new temporary file beside `name` (created exclusively,
// so nothing else is written over), then renames it over `name`, whatever
// the case of an existing file of that name. Returns the path written. A
// failure raises its error code and leaves no temporary file behind.
std::filesystem::path WritePictureFile(Disk& disk, const std::string& name,
                                       const std::string& text);

}  // namespace tw
