#pragma once
// A stand-in lp first on PATH for as long as it lives: it records its
// arguments and its input as one block per job, may say something on its
// error output, and exits with the status it is given. PATH is put back at
// the end.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace tw::test {

class FakeLp {
 public:
  FakeLp() {
    const char* path = std::getenv("PATH");
    saved_path_ = path ? path : "";
  }
  ~FakeLp() { ::setenv("PATH", saved_path_.c_str(), 1); }
  FakeLp(const FakeLp&) = delete;
  FakeLp& operator=(const FakeLp&) = delete;

  // An lp that exits with `status`, having written `message` (when given)
  // on its error output.
  void Install(int status, const std::string& message = "") {
    const std::filesystem::path bin = dir_.path() / "bin";
    std::filesystem::create_directories(bin);
    const std::string jobs = (dir_.path() / "jobs").string();
    std::ofstream script(bin / "lp");
    script << "#!/bin/sh\n"
           << "echo \"args:$*\" >> '" << jobs << "'\n"
           << "cat >> '" << jobs << "'\n"
           << "echo 'request id is stand-in'\n";
    if (!message.empty()) script << "echo '" << message << "' >&2\n";
    script << "exit " << status << "\n";
    script.close();
    std::filesystem::permissions(bin / "lp", std::filesystem::perms::owner_all);
    ::setenv("PATH", (bin.string() + ":" + saved_path_).c_str(), 1);
  }
  // No lp anywhere on PATH.
  void Remove() { ::setenv("PATH", (dir_.path() / "nothing").c_str(), 1); }

  std::string Jobs() const { return ReadFile(dir_.path() / "jobs"); }

 private:
  tw::testing::TempDir dir_;
  std::string saved_path_;
};

}  // namespace tw::test
