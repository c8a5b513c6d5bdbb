#pragma once
// Text files: reading items and lines out of a file's whole text, and
// composing the text of a file written line by line.

#include <memory>
#include <string>
#include <vector>

#include "records/Disk.h"

namespace tw {

// A reader over the whole text of a file. A Ctrl-Z (the end mark of old
// text files) ends the text.
std::unique_ptr<TextReader> MakeTextReader(std::string text);

// The lines, each ended by CR LF.
std::string TextOfLines(const std::vector<std::string>& lines);

}  // namespace tw
