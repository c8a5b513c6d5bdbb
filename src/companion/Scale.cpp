#include "companion/Scale.h"

#include <cmath>

namespace tw {
namespace {

constexpr double kMantissas[] = {1, 2, 2.5, 5, 10};

// Quotients this close above a whole number count as that number, so that
// 650 / 50 takes 13 rows and not 14.
int CeilingOf(double quotient) {
  return static_cast<int>(std::ceil(quotient - 1e-9 * std::fmax(1.0, std::fabs(quotient))));
}

}  // namespace

double RoundUp(double value) {
  if (!(value > 0)) return 1;
  double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double mantissa : kMantissas)
    if (mantissa * power >= value * (1 - 1e-12)) return mantissa * power;
  return 10 * power;
}

RowScale FitRows(double low, double high, int rows) {
  RowScale scale;
  scale.step = RoundUp((high - low) / rows);
  // A round step may leave one row too many on each side; the next does not.
  for (int tries = 0; tries < 8; ++tries) {
    scale.above = CeilingOf(high / scale.step);
    scale.below = CeilingOf(-low / scale.step);
    if (scale.above + scale.below <= rows) break;
    scale.step = RoundUp(scale.step * 1.000001);
  }
  return scale;
}

int CellsFor(double value, double unit) {
  if (value == 0 || !(unit > 0)) return 0;
  int cells = static_cast<int>(std::floor(std::fabs(value) / unit + 0.5));
  return cells < 1 ? 1 : cells;
}

}  // namespace tw
