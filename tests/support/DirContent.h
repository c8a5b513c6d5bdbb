#pragma once
// The whole content of a directory, to compare before and after a save.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>

namespace tw::testing {

// Every file of a directory (sub-folders by name, with an empty content).
using DirContent = std::map<std::string, std::string>;

inline DirContent ContentOf(const std::filesystem::path& dir) {
  DirContent content;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory()) {
      content[name + "/"] = "";
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    content[name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return content;
}

// The same but the files named in `left_out` (the history of saves, which
// only grows, when what is compared is the data files).
inline DirContent ContentOf(const std::filesystem::path& dir,
                            std::initializer_list<const char*> left_out) {
  DirContent content = ContentOf(dir);
  for (const char* name : left_out) content.erase(name);
  return content;
}

}  // namespace tw::testing
