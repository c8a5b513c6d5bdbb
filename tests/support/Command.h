#pragma once
// Shell commands of the tests, and the real binary run headless.

#include <string>

namespace tw::test {

// Runs `command` with sh; its standard output. `status` gets the exit status
// (-1 when it did not exit).
std::string RunCommand(const std::string& command, int* status = nullptr);

// `text` as one word of sh.
std::string ShellQuoted(const std::string& text);

struct BinaryRun {
  std::string output;
  int status = -1;
};

// The real binary with `args`, `input` on its standard input, the date fixed
// at 01-15-1985, and none of the settings of the environment that change
// its pages (monochrome, no colour, drive letters, home).
BinaryRun RunTallywix(const std::string& args, const std::string& input = "");

}  // namespace tw::test
