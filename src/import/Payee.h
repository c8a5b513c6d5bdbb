#pragma once
// A statement's payee as an entry's "To:" text.

#include <string>
#include <string_view>

namespace tw {

// The UTF-8 `payee` in code page 437, exactly 25 characters: runs of blanks
// and control characters become one blank, the ends are trimmed, a
// character the code page lacks becomes a close letter (Ł as L, "é" stays é,
// Œ as OE, typographic quotes and dashes as ' " -) or "?", and the text is cut
// to 25 and padded with blanks.
std::string PayeeRemarks(std::string_view payee);

}  // namespace tw
