#pragma once
// OFX and QFX statements (bank and credit-card), read through libofx.

#include <string>
#include <string_view>

#include "import/Statement.h"

namespace tw {

// Whether `bytes` begin like an OFX file: an OFX header, or an <OFX> element
// near the start.
bool LooksLikeOfx(std::string_view bytes);

// The statement of the file at `path` (named `shown` in messages). A file of
// several accounts needs `account` (its account number or libofx's account
// id) to choose one; without it, or with one that is not there, ImportError
// lists the accounts. libofx's own messages are kept off the screen, and the
// dates are taken in UTC, the time libofx gives them in.
Statement ReadOfx(const std::string& path, const std::string& shown, const std::string& account);

}  // namespace tw
