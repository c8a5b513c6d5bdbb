#pragma once
// Where the rules files a rules file includes are read from: the disk, or
// memory for the fuzzers and tests.

#include <map>
#include <string>

namespace tw {

class RulesFiles {
 public:
  virtual ~RulesFiles() = default;
  // The text of the file at `path`; raises ImportError naming it when it
  // cannot be read.
  virtual std::string Read(const std::string& path) = 0;
};

// Regular files only: a directory, a FIFO or a device is refused.
class DiskRulesFiles : public RulesFiles {
 public:
  std::string Read(const std::string& path) override;
};

class MemoryRulesFiles : public RulesFiles {
 public:
  std::string Read(const std::string& path) override;
  std::map<std::string, std::string> files;  // by path
};

// The path of `included` as the file `including` names it: as it is when
// absolute, else from the including file's directory; "." and ".." taken
// out.
std::string IncludedPath(const std::string& including, const std::string& included);

}  // namespace tw
