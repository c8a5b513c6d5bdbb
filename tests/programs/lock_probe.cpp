// Stands where a successor of an exec stands: adopts the locks passed to it
// and tells what it holds. "lock_probe DIR" prints "held" when its home lock
// on DIR is the one passed (or a fresh one), "in use by ..." when another
// program holds DIR; then, with "drop", lets everything go and tells whether
// DIR is free.

#include <cstdio>
#include <memory>
#include <string>

#include "store/DirectoryLock.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string dir = argv[1];
  const bool drop = argc > 2 && std::string(argv[2]) == "drop";
  auto locks = std::make_unique<tw::DirectoryLocks>();
  locks->AdoptInherited();
  if (drop) {
    locks->HoldDrive(std::nullopt);  // nothing claimed: the adopted locks go
  } else {
    try {
      locks->HoldHome(dir);
      std::printf("held\n");
    } catch (const tw::DirectoryInUse& in_use) {
      std::printf("%s\n", tw::InUseText(in_use.holder()).c_str());
      return 1;
    }
  }
  // Is DIR still this process's? A second, separate lock tells.
  try {
    tw::DirectoryLocks other;
    other.HoldHome(dir);
    std::printf("free\n");
  } catch (const tw::DirectoryInUse& in_use) {
    std::printf("kept, %s\n", tw::InUseText(in_use.holder()).c_str());
  }
  return 0;
}
