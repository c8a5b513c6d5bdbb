#pragma once
// The notices the programs show, as the bytes on the screen.

#include <string>

namespace tw::test {

// A refused entry: row 25 from column 29, shaded at both ends (28 cells).
inline const std::string kDataError =
    "\xB0\xB0\xB1\xB1\xB2\xB2\xDB\xDB DATA ERROR \xDB\xDB\xB2\xB2\xB1\xB1\xB0\xB0";

}  // namespace tw::test
