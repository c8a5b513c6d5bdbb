/*
 * Turns a UTF-8 payee into the fixed-width code page 437 text of an entry. PayeeRemarks decodes
 * one character at a time, folds blanks, and asks the code page first; CloseText supplies a
 * substitute only for what the code page lacks. The width is applied once, at the end.
 */
#include "import/Payee.h"

#include <string_view>

#include "records/Records.h"
#include "text/Cp437.h"

namespace tw {
namespace {

// The base letters of U+00C0..U+00FF and U+0100..U+017F, for the letters
// code page 437 lacks ('?' where there is no close letter).
constexpr std::string_view kLatin1Letters =
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUY?s"
    "aaaaaaaceeeeiiiidnooooo/ouuuuy?y";
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNn"
    "OoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// CloseText indexes both tables by code point less the start of the block, so a letter dropped or
// added would shift every later one.
static_assert(kLatin1Letters.size() == 0x40 && kLatinExtendedA.size() == 0x80);

// A close ASCII text for a character code page 437 lacks; "?" for none.
std::string_view CloseText(char32_t ch) {
  if (ch >= 0xC0 && ch <= 0xFF) return kLatin1Letters.substr(ch - 0xC0, 1);
  if (ch >= 0x100 && ch <= 0x17F) {
    // These four become two letters, which the table of single letters cannot give, so they are
    // tested before it.
    if (ch == 0x152) return "OE";
    if (ch == 0x153) return "oe";
    if (ch == 0x132) return "IJ";
    if (ch == 0x133) return "ij";
    return kLatinExtendedA.substr(ch - 0x100, 1);
  }
  switch (ch) {
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
    case 0xB4:
      return "'";
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x2033:
      return "\"";
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
      return "-";
    case 0x2026:
      return "...";
    case 0x20AC:
      return "EUR";
    case 0xA9:
      return "(C)";
    case 0xAE:
      return "(R)";
    case 0x2122:
      return "TM";
    default:
      return "?";
  }
}

bool IsBlankOrControl(char32_t ch) {
  return ch <= 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0) || ch == 0xA0 ||
         (ch >= 0x2000 && ch <= 0x200B) || ch == 0x202F || ch == 0x3000;
}

}  // namespace

std::string PayeeRemarks(std::string_view payee) {
  std::string text;
  bool blank_pending = false;
  for (std::size_t pos = 0; pos < payee.size();) {
    std::size_t start = pos;
    char32_t ch = DecodeUtf8(payee, pos);
    // A byte that is not valid UTF-8 is taken as the code point of the same value: a lone 0xE9
    // becomes é.
    if (ch == kBadUtf8) ch = static_cast<std::uint8_t>(payee[start]);
    if (IsBlankOrControl(ch)) {
      // A blank is only noted here and written before the next visible character, so leading and
      // trailing blanks never reach the text.
      blank_pending = !text.empty();
      continue;
    }
    if (blank_pending) text += ' ';
    blank_pending = false;
    int code = UnicodeToCp437(ch);
    if (code > 0) {
      text += static_cast<char>(code);
    } else {
      text += CloseText(ch);
    }
  }
  // Cuts or pads, and comes last because a substitute such as "EUR" is longer than the character
  // it replaces.
  text.resize(entry_field::kRemarksWidth, ' ');
  return text;
}

}  // namespace tw
