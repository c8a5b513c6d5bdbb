#include "import/RulesFiles.h"

#include <filesystem>

#include "import/FileText.h"
#include "import/Statement.h"

namespace tw {

namespace fs = std::filesystem;

// Only a regular file is read (ReadFileText refuses anything else at once).
std::string DiskRulesFiles::Read(const std::string& path) {
  return ReadFileText(path);
}

std::string MemoryRulesFiles::Read(const std::string& path) {
  auto found = files.find(path);
  if (found == files.end()) throw ImportError(path + ": No such file or directory");
  return found->second;
}

std::string IncludedPath(const std::string& including, const std::string& included) {
  fs::path path(included);
  if (path.is_relative()) path = fs::path(including).parent_path() / path;
  return path.lexically_normal().string();
}

}  // namespace tw
