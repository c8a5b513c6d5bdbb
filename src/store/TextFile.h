#pragma once
// Text files: reading items and lines out of a file, and composing the text
// of a file written line by line.
//
// A text file is read only as far as its items and lines are asked for, and
// no line may grow past kMaxTextLineBytes: a settings file that is a link to
// an endless device, or one line of garbage, costs a bounded read and counts
// as a file that ends there.

#include <memory>
#include <string>
#include <vector>

#include "store/Disk.h"
#include "store/SystemCalls.h"

namespace tw {

// The longest line a text file may hold; a longer one ends the text
// (reading it raises input past end).
inline constexpr std::size_t kMaxTextLineBytes = 1024;

// A reader over a text held in memory. A Ctrl-Z (the end mark of old text
// files) ends the text.
std::unique_ptr<TextReader> MakeTextReader(std::string text);

// A reader over the open file `fd`, which it closes; the file is read in
// small pieces as the items and lines need them. `shown_name` names the file
// in error messages.
std::unique_ptr<TextReader> MakeFileTextReader(std::shared_ptr<SystemCalls> calls, int fd,
                                               std::string shown_name);

// The lines, each ended by CR LF.
std::string TextOfLines(const std::vector<std::string>& lines);

}  // namespace tw
