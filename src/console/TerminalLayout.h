#pragma once
// How the 80x25 page uses the terminal's area: centred on a larger terminal,
// the surround in the border colour; on a smaller one a message in its place.

#include <string>
#include <vector>

namespace tw {

// The terminal's row and column (0-based) of the page's top left cell.
struct PageOrigin {
  int row = 0;
  int col = 0;
  bool operator==(const PageOrigin&) const = default;
};

// The page centred on a terminal of `rows` x `cols` (at least 25 x 80), an
// odd row or column of the surround below or to the right of it.
PageOrigin CentredOrigin(int rows, int cols);

// What a terminal of `rows` x `cols` too small for the page shows, in lines
// of at most `cols` characters broken between words.
std::vector<std::string> TooSmallMessage(int rows, int cols);

}  // namespace tw
