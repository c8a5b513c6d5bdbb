#pragma once
// The statement and rules files of the import tests.

#include <filesystem>
#include <string>

namespace tw::test {

inline std::string Fixture(const std::string& name) {
  return (std::filesystem::path(__FILE__).parent_path() / "fixtures" / name).string();
}

}  // namespace tw::test
