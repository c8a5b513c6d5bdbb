#include "export/JournalAmount.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tw {
namespace {

// An amount the program stored as 12.34 may lie a few units in the last
// place away from the double nearest to 12.34: the files keep 56 bits and
// the conversion to double rounds once more. Decimals that come this close
// are the stored ones.
constexpr double kStoredPrecision = 0x1p-50;

std::string Decimals(double magnitude) {
  char text[400];
  for (int decimals = 2; decimals <= 60; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, magnitude);
    double read_back = std::strtod(text, nullptr);
    if (std::fabs(read_back - magnitude) <= magnitude * kStoredPrecision) return text;
  }
  return text;
}

}  // namespace

std::string JournalAmount(double value) {
  // Zero has no sign in the journal, whatever bit the file holds.
  std::string sign = value < 0 ? "-" : "";
  return kJournalCommodity + sign + Decimals(std::fabs(value));
}

}  // namespace tw
