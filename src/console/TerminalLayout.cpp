#include "console/TerminalLayout.h"

#include <algorithm>

#include "console/TextScreen.h"
#include "text/WordWrap.h"

namespace tw {

PageOrigin CentredOrigin(int rows, int cols) {
  return {std::max(rows - kScreenRows, 0) / 2, std::max(cols - kScreenCols, 0) / 2};
}

std::vector<std::string> TooSmallMessage(int rows, int cols) {
  return WrapWords("This program needs a terminal of 80 columns by 25 rows; this one has " +
                       std::to_string(cols) + " columns by " + std::to_string(rows) +
                       " rows. Please make it larger.",
                   cols);
}

}  // namespace tw
