#pragma once
// The companion program on the headless console in a temporary directory,
// with a data set made as tallywix makes it.

#include <filesystem>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "support/Scenario.h"

namespace tw::test {

// Runs plot510 from its start-up until it ends (true) or the keys run out
// (false). A hand-back that finds tallywix ends it by CompanionStarted.
inline bool RunPlot510(Scenario& sc) {
  try {
    RunCompanion(sc.s);
    return true;
  } catch (const KeysExhausted&) {
    return false;
  }
}

// A fresh data set with the names of checking account 1's groups and of the
// investment accounts.
inline void StartCompanionData(const std::filesystem::path& dir,
                               const std::vector<std::string>& groups = {},
                               const std::vector<std::string>& invest_names = {}) {
  StartDataFiles(dir);
  AddNames(dir / "GROUP1.dat", groups);
  AddNames(dir / "INVCAT.DAT", invest_names);
}

// The names and bytes of every file in a directory.
inline std::vector<std::pair<std::string, std::string>> Contents(const TempDir& dir) {
  std::vector<std::pair<std::string, std::string>> contents;
  for (const std::string& name : dir.Names()) contents.emplace_back(name, dir.Read(name));
  return contents;
}

}  // namespace tw::test
