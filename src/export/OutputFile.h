#pragma once
// Writing an output file whole or not at all.

#include <filesystem>
#include <string>

#include "store/SystemCalls.h"

namespace tw {

// Writes `text` into a new file beside `path`, created exclusively (so no
// other file is ever written through), and renames it over `path` once it
// is complete: `path` is replaced when it exists, and a failure leaves it as
// it was. Raises the error code of the failing call; the new file is then
// removed.
void WriteReplacing(SystemCalls& calls, const std::filesystem::path& path, const std::string& text);

}  // namespace tw
