#pragma once
// The whole of a file the tests look into, byte for byte; empty when it is
// missing.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tw {

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace tw
