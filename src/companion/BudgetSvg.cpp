/*
 * Draws one month of a year's budget figures as a bar picture. The figures become a list of rows,
 * the budgeted groups first and the unbudgeted spending last, and the largest amount in that list
 * sets one scale, so bars of different groups compare by length. Rows are then laid downward from
 * a fixed top, which makes the picture's height depend on how many there are. No state is kept
 * between calls.
 */
#include "companion/BudgetSvg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "companion/Graph.h"
#include "companion/GraphText.h"
#include "companion/Scale.h"
#include "companion/SvgTextWidth.h"
#include "companion/SvgWriter.h"

namespace tw {
namespace {

constexpr int kTop = 84;
constexpr int kNameLeft = 20;
constexpr int kBarLeft = 240;
constexpr int kBarLength = 400;
constexpr int kRow = 40;  // two bars of a group and the room between groups
constexpr int kBar = 14;
constexpr std::string_view kInk = "#000000";
constexpr std::string_view kGrid = "#cccccc";
constexpr double kBelowZeroOpacity = 0.5;

// The colours, as the graphs' series have them.
constexpr int kAvailableColor = series_color::kInvested;
constexpr int kSpentColor = series_color::kIncome;
constexpr int kOverColor = series_color::kSpending;

double Dollars(Cents cents) {
  return static_cast<double>(cents) / 100;
}

struct Bars {
  std::string name;
  bool budgeted;  // the unbudgeted spending has no bar of what is available
  MonthFigures figures;
};

// `m` counts months from 0. A group number goes before the name, so group 12 named Food reads "12
// Food"; number 0 leaves the name bare.
std::vector<Bars> BarsOf(const YearFigures& figures, int m) {
  std::vector<Bars> bars;
  for (const BudgetLine& line : figures.lines) {
    std::string name = line.name;
    if (line.group != 0) name = std::to_string(line.group) + " " + name;
    bars.push_back({name, true, line.months[m]});
  }
  MonthFigures unbudgeted;
  unbudgeted.spent = figures.unbudgeted[m];
  bars.push_back({"Unbudgeted", false, unbudgeted});
  return bars;
}

// The length is the share of `full`: with `full` at 500, $125 gives 125 / 500 * 400 = 100. An
// amount below zero is drawn rightward by its size too, and half opacity tells it apart.
void Bar(SvgWriter& svg, double y, Cents cents, double full, std::string_view color) {
  const double length = std::abs(Dollars(cents)) / full * kBarLength;
  svg.Rect(kBarLeft, y, length, kBar, color, cents < 0 ? kBelowZeroOpacity : 1);
}

void Legend(SvgWriter& svg, double y) {
  double x = kNameLeft;
  for (const auto& [color, text] :
       {std::pair{kAvailableColor, "Available (budget and carried)"},
        std::pair{kSpentColor, "Spent"}, std::pair{kOverColor, "Spent over budget"}}) {
    svg.Rect(x, y - 10, 12, 12, PictureColor(color));
    svg.Text(x + 18, y, text);
    // 18 is the box of 12 and a gap of 6; 22 is the room before the next entry.
    x += 18 + SvgTextWidth(text, 12, false) + 22;
  }
}

}  // namespace

std::string BudgetSvg(const YearFigures& figures, int month, const std::string& title) {
  const int m = month - 1;
  const std::vector<Bars> bars = BarsOf(figures, m);
  // Sizes without their sign are compared, so an available amount far below zero still fits the
  // bar length.
  double largest = 0;
  for (const Bars& bar : bars)
    largest = std::max(
        {largest, std::abs(Dollars(bar.figures.available)), std::abs(Dollars(bar.figures.spent))});
  const double full = RoundUp(largest);
  const double top = kTop + 20;
  // Three rows end at 104 + 3 * 40 = 224, and the picture is 70 higher than that for the legend.
  const double bottom = top + static_cast<double>(bars.size()) * kRow;
  SvgWriter svg(kBarLeft + kBarLength + 200, static_cast<int>(bottom) + 70);
  svg.Text(20, 28, title, "start", 16, kInk, true);
  svg.Text(kBarLeft + kBarLength, kTop - 6, "Dollars", "end", 11);
  for (int tick = 0; tick <= 4; ++tick) {
    const double x = kBarLeft + tick * kBarLength / 4.0;
    svg.Line(x, top - 4, x, bottom, tick == 0 ? kInk : kGrid);
    svg.Text(x, top - 8, AxisAmount(full * tick / 4), "middle", 11);
  }
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Bars& bar = bars[i];
    const double y = top + static_cast<double>(i) * kRow;
    svg.Text(kNameLeft, y + 20, bar.name);
    const double right = kBarLeft + kBarLength + 190;
    if (bar.budgeted) {
      Bar(svg, y + 4, bar.figures.available, full, PictureColor(kAvailableColor));
      svg.Text(right, y + 15, Amount(Dollars(bar.figures.available)) + " available", "end", 11);
    }
    const int spent_color = bar.figures.over() ? kOverColor : kSpentColor;
    // Starts at y + 20, 2 under the available bar, and ends at y + 34; the next group's first bar
    // is at y + 44, which leaves 10 between groups.
    Bar(svg, y + 4 + kBar + 2, bar.figures.spent, full, PictureColor(spent_color));
    svg.Text(right, y + 15 + kBar + 2, Amount(Dollars(bar.figures.spent)) + " spent", "end", 11,
             PictureColor(spent_color));
  }
  Legend(svg, bottom + 30);
  return svg.Finish();
}

std::string BudgetPictureName(const YearFigures& figures, int month) {
  char text[40];
  const std::string who = figures.account == 0 ? "all" : std::to_string(figures.account);
  std::snprintf(text, sizeof text, "budget%s-%04d-%02d.svg", who.c_str(), figures.year, month);
  return text;
}

}  // namespace tw
