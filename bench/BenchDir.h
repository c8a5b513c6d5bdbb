#pragma once
// A fresh temporary directory for a benchmark's files; the benchmark
// removes it when done.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

inline std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tallywix-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}
