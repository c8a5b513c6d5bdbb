#pragma once
// How one printed line of code-page-437 text becomes the printer's bytes
// (the conventions are described in Printer.h).

#include <string>
#include <string_view>

namespace tw {

inline constexpr int kPrinterColumns = 80;
inline constexpr std::string_view kPrinterFormFeed = "\f";

// The UTF-8 bytes of `cp437` followed by its line end.
std::string PrinterLineText(std::string_view cp437);

}  // namespace tw
