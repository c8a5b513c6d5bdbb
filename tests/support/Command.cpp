/*
 * Runs shell commands through popen and collects their standard output and exit status.
 * RunTallywix joins the other two functions: it puts the input in a scratch file, quotes both
 * paths into one command line and passes that to RunCommand. Its args go in unquoted, so sh splits
 * them into words.
 */
#include "support/Command.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "support/TempDir.h"

namespace tw::test {

std::string RunCommand(const std::string& command, int* status) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    if (status) *status = -1;
    return output;
  }
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    output.append(buffer.data(), n);
  int raw = pclose(pipe);
  if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return output;
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped one
  // and reopens it: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

BinaryRun RunTallywix(const std::string& args, const std::string& input) {
  tw::testing::TempDir scratch;
  scratch.Write("input.txt", input);
  std::string command =
      "env -u NO_COLOR -u TALLYWIX_MONO -u TALLYWIX_HOME -u TALLYWIX_DRIVE_A -u TALLYWIX_DRIVE_B "
      "-u TALLYWIX_DRIVE_C -u TALLYWIX_DRIVE_D TALLYWIX_TODAY=01-15-1985 " +
      ShellQuoted(TALLYWIX_BINARY) + " " + args + " < " +
      ShellQuoted((scratch.path() / "input.txt").string());
  BinaryRun run;
  run.output = RunCommand(command, &run.status);
  return run;
}

}  // namespace tw::test
