#pragma once
// The exit statuses of the program, one set for the command line, the
// headless run and the dump.

namespace tw {

namespace exit_status {
inline constexpr int kEnded = 0;        // the run ended as it should
inline constexpr int kFileUnread = 1;   // dump: a file could not be read
inline constexpr int kNoSuccessor = 1;  // plot510: tallywix, which it hands back to, cannot start
inline constexpr int kInUse = 1;        // another program holds the data directory
inline constexpr int kUsage = 2;        // a bad command line, key file or setting; nowhere to run
inline constexpr int kKeysOut = 3;      // headless: the keys ran out while the program waited
}  // namespace exit_status

}  // namespace tw
