#include "console/PrinterText.h"

#include <cstdint>

#include "text/Cp437.h"

namespace tw {
namespace {

constexpr char kPageEjectNone = 0;
constexpr char kFormFeed = 12;
constexpr char kCarriageReturn = 13;

}  // namespace

std::string PrinterLineText(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size() + 2);
  int column = 0;
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    char c = cp437[i];
    if (c == kPageEjectNone) continue;
    if (c == kFormFeed) {
      out += kPrinterFormFeed;
      continue;
    }
    if (c == kCarriageReturn) {
      if (i + 1 < cp437.size()) out += '\n';
      column = 0;
      continue;
    }
    if (column == kPrinterColumns) {
      out += '\n';
      column = 0;
    }
    AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
    ++column;
  }
  out += '\n';
  return out;
}

}  // namespace tw
