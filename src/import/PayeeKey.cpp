/*
 * Reduces a stored payee to a key for comparing: ASCII letters become lower case, bytes 128 to 254
 * stay, and the rest goes, 255 being the code page's no-break space.
 */
#include "import/PayeeKey.h"

namespace tw {

std::string PayeeKey(std::string_view cp437) {
  std::string key;
  PayeeKeyInto(cp437, key);
  return key;
}

void PayeeKeyInto(std::string_view cp437, std::string& key) {
  key.clear();
  for (char c : cp437) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') {
      key += static_cast<char>(u - 'A' + 'a');
    } else if ((u >= 'a' && u <= 'z') || (u >= 128 && u != 255)) {
      key += c;
    }
  }
}

}  // namespace tw
