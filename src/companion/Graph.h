#pragma once
// A graph as the companion computes it from the data files, before it is
// drawn on the screen, written as an SVG picture or printed: either values
// month by month (one or two series) or one bar per group or account.

#include <array>
#include <string>
#include <vector>

#include "Session.h"

namespace tw {

// One series of values: its legend text and its colour on the screen
// (a bright colour code 8-15).
struct Series {
  std::string legend;
  int color;
};

struct MonthValues {
  int month;
  int year;  // two digits
  std::array<double, 2> values{};
};

struct BarValue {
  int number;        // the group or account number
  std::string name;  // 20 characters
  double value;
};

// What a graph could not show of one file.
struct LeftOut {
  std::string file;
  bool missing = false;
  bool header_past_end = false;
  int entries = 0;  // entries it cannot place
  bool any() const { return missing || header_past_end || entries > 0; }
};

struct Graph {
  std::string title;
  std::string file_stem;  // the SVG file's name before its period
  ReportPeriod period;
  std::vector<Series> series;
  bool by_month = true;
  std::vector<MonthValues> months;  // by month: in date order
  std::vector<BarValue> bars;       // otherwise: in number order
  std::vector<LeftOut> left_out;    // files with something left out
  bool empty() const { return by_month ? months.empty() : bars.empty(); }
};

// Colours of the series (bright codes; the picture uses their dark forms).
namespace series_color {
inline constexpr int kBalance = 11;   // bright cyan
inline constexpr int kIncome = 10;    // bright green
inline constexpr int kSpending = 12;  // bright red
inline constexpr int kGroups = 14;    // yellow
inline constexpr int kInvested = 9;   // bright blue
}  // namespace series_color

}  // namespace tw
