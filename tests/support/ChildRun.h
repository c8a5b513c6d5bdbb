#pragma once
// The real binary run in a child process, with its own environment, as an
// unprivileged user where the tests run as root (root ignores permissions
// and so could not show what a user meets on a read-only directory), and
// within a limit of memory where a test asks for one.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace tw::test {

struct ChildResult {
  bool ran = false;  // false: the child could not be set up (the unprivileged user, the limit)
  int status = -1;   // the exit status (-1 when it did not exit)
  std::string out;
  std::string err;
};

struct ChildRun {
  std::vector<std::string> args;           // after the program's name
  std::string input;                       // standard input
  std::map<std::string, std::string> env;  // added to TALLYWIX_TODAY and PATH
  bool unprivileged = false;               // as nobody when running as root
  std::size_t address_space = 0;           // the bytes of memory it may map (0: no limit)
};

// Runs `program` as `run` says and waits for it.
ChildResult RunChild(const std::string& program, const ChildRun& run);

// The user the unprivileged children run as (nobody), for files they must reach.
inline constexpr unsigned kNobody = 65534;

}  // namespace tw::test
