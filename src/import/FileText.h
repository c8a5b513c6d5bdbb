#pragma once
// The whole text of a file the import reads (a statement or a rules file).
// The file is only read, never changed.

#include <string>

namespace tw {

// Statements are small; a file past this is no statement.
inline constexpr std::size_t kMaxStatementBytes = 64 << 20;

// Raises ImportError naming the file and why it cannot be read; anything
// but a regular file (a pipe, a device, a directory) is refused at once.
std::string ReadFileText(const std::string& path);

}  // namespace tw
