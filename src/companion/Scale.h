#pragma once
// Round scales for the graphs: axis marks at 1, 2, 2.5 or 5 times a power
// of ten, and how many cells a value fills.

namespace tw {

// The smallest round number at or above `value`; 1 for a value of 0 or below.
double RoundUp(double value);

// Rows of a graph by month: each row stands for `step`; the values between
// `low` (0 or below) and `high` (0 or above) take `above` rows over the
// zero line and `below` rows under it.
struct RowScale {
  double step = 1;
  int above = 0;
  int below = 0;
};
RowScale FitRows(double low, double high, int rows);

// The cells a value fills where one cell stands for `unit`: the nearest
// whole number, at least one for a value other than 0.
int CellsFor(double value, double unit);

}  // namespace tw
