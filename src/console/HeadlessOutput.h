#pragma once
// The page format of headless runs: a line "--- screen ---", then the 25
// rows, each row's 80 cells in UTF-8 with trailing blanks removed (codes 0,
// 32 and 255 are blanks); with attributes, then "--- attrs ---" and 25 lines
// of 160 lower-case hex digits, per cell its foreground then its background.

#include <ostream>
#include <string>

#include "console/TextScreen.h"

namespace tw {

std::string FormatPage(const Page& page, bool attrs);

// Writes the shown page and flushes, so a reader sees each dump at once.
void WriteShownPage(std::ostream& out, const TextScreen& screen, bool attrs);

}  // namespace tw
