#pragma once
// Case-insensitive file names on a case-sensitive file system. Names are
// compared with ASCII letters folded; where a directory holds several
// spellings of one name, the exact spelling wins, else the first in byte
// order, so every lookup of a name finds the same file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "store/SystemCalls.h"

namespace tw {

bool SameNameIgnoringCase(std::string_view a, std::string_view b);
// The name with its letters folded: the key of a map of files by name.
std::string FoldedName(std::string_view name);

// DOS-style wildcards: "*" any run of characters, "?" any one character;
// letters match whatever their case.
bool MatchesPattern(std::string_view pattern, std::string_view name);

// Every spelling of `name` in `dir`, the one a lookup finds first. Raises the
// mapped error when the directory cannot be read.
std::vector<std::string> SpellingsIn(SystemCalls& calls, const std::filesystem::path& dir,
                                     const std::string& name);

// The existing file `dir`/`name` stands for, whatever its case; `dir`/`name`
// itself when there is none (a new file takes the name as spelled).
std::filesystem::path FindIgnoringCase(SystemCalls& calls, const std::filesystem::path& dir,
                                       const std::string& name);

}  // namespace tw
