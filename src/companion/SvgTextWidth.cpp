#include "companion/SvgTextWidth.h"

#include <array>
#include <cstdint>

namespace tw {
namespace {

// Advance widths of the printable ASCII characters, space to tilde, in
// thousandths of an em, rounded up: DejaVu Sans Book and Bold.
// clang-format off
constexpr std::array<std::uint16_t, 95> kBook = {
     317,  400,  459,  837,  636,  950,  779,  274,  390,  390,  500,  837,  317,  360,  317,  336,
     636,  636,  636,  636,  636,  636,  636,  636,  636,  636,  336,  336,  837,  837,  837,  530,
    1000,  684,  686,  698,  770,  631,  575,  774,  751,  294,  294,  655,  557,  862,  748,  787,
     603,  787,  694,  634,  610,  731,  684,  988,  685,  610,  685,  390,  336,  390,  837,  500,
     500,  612,  634,  549,  634,  615,  352,  634,  633,  277,  277,  579,  277,  974,  633,  611,
     634,  634,  411,  520,  392,  633,  591,  817,  591,  591,  524,  636,  336,  636,  837,
};
constexpr std::array<std::uint16_t, 95> kBold = {
     348,  456,  520,  837,  695, 1001,  872,  306,  457,  457,  522,  837,  379,  415,  379,  365,
     695,  695,  695,  695,  695,  695,  695,  695,  695,  695,  399,  399,  837,  837,  837,  580,
    1000,  773,  762,  733,  830,  683,  683,  820,  836,  372,  372,  774,  637,  995,  836,  850,
     732,  850,  770,  720,  682,  812,  773, 1103,  770,  724,  725,  457,  365,  457,  837,  500,
     500,  674,  715,  592,  715,  678,  435,  715,  711,  342,  342,  665,  342, 1041,  711,  687,
     715,  715,  493,  595,  478,  711,  651,  923,  645,  651,  582,  711,  365,  711,  837,
};
// clang-format on

// A character outside ASCII (an accented letter, a line-drawing glyph) is
// taken as wide as the widest letters.
constexpr double kOtherWidth = 1.1;
// Room for a face wider than DejaVu Sans (Verdana's bold is up to a tenth
// wider).
constexpr double kSpare = 1.12;

}  // namespace

double SvgTextWidth(std::string_view cp437, int size, bool bold) {
  const std::array<std::uint16_t, 95>& widths = bold ? kBold : kBook;
  double ems = 0;
  for (char c : cp437) {
    const auto code = static_cast<unsigned char>(c);
    ems += code >= 32 && code <= 126 ? widths[code - 32] / 1000.0 : kOtherWidth;
  }
  return ems * size * kSpare;
}

}  // namespace tw
