#pragma once
// One payee however a bank or the user writes it: "SAFEWAY #1234" and
// "Safeway 0987" are the same shop, so groups are learned and bills paired
// by the payee's letters alone.

#include <string>
#include <string_view>

namespace tw {

// The letters of a stored payee (code page 437) in lower case: blanks,
// digits and punctuation dropped; letters beyond ASCII kept as stored.
std::string PayeeKey(std::string_view cp437);
// The same into `key`, reusing its storage: a scan of every entry of a file
// allocates nothing.
void PayeeKeyInto(std::string_view cp437, std::string& key);

}  // namespace tw
