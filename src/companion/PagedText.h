#pragma once
// Lines of text under a heading, a page at a time: PgUp and PgDn turn the
// pages, and the keys the caller names end the showing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Session.h"

namespace tw {

struct PagedText {
  int heading_col;
  std::string_view heading;        // on row 5
  std::vector<std::string> lines;  // code page 437; long ones are wrapped
  std::string_view prompt;         // on row 23 when all lines fit on one page
  std::string_view prompt_paged;   // on row 23 when there are more pages
};

// Shows `text` until a key for which `ends` is true; returns that key.
Key ShowPagedText(Session& s, const PagedText& text, const std::function<bool(Key)>& ends);

}  // namespace tw
