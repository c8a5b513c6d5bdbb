#include "console/PrinterText.h"

#include <cstdint>

#include "text/Cp437.h"

namespace tw {
namespace {

constexpr char kPageEjectNone = 0;
constexpr char kFormFeed = 12;
constexpr char kCarriageReturn = 13;
constexpr char kFirstPrintable = 32;
constexpr char kLastPrintable = 126;

}  // namespace

void PrinterPaper::Append(std::string& out, std::string_view cp437) {
  for (char c : cp437) {
    switch (c) {
      case kPageEjectNone:
        continue;
      case kFormFeed:
        out += kPrinterFormFeed;
        column_ = 0;
        continue;
      case kCarriageReturn:
        LineBreak(out);
        continue;
      default:
        break;
    }
    // A full line wraps when the next character comes, so text that ends
    // exactly at the margin is followed by no empty line.
    if (column_ == kPrinterColumns) LineBreak(out);
    if (c >= kFirstPrintable && c <= kLastPrintable) {
      out += c;
    } else {
      AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(c)));
    }
    ++column_;
  }
}

void PrinterPaper::LineBreak(std::string& out) {
  out += '\n';
  column_ = 0;
}

}  // namespace tw
