/*
 * Reads a whole file into memory in binary chunks, turning each failure into an ImportError that
 * starts with the path.
 */
#include "import/FileText.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "import/Statement.h"

namespace tw {

std::string ReadFileText(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw ImportError(path + ": is a directory");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ImportError(path + ": " + std::strerror(errno));
  std::string text;
  char buffer[65536];
  // The last chunk is usually short and fails the read, yet its bytes count, hence the gcount
  // test.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxStatementBytes) throw ImportError(path + ": too large for a statement");
  }
  if (in.bad()) throw ImportError(path + ": cannot be read");
  return text;
}

}  // namespace tw
