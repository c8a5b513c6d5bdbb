#include "companion/Svg.h"

#include <algorithm>
#include <cmath>

#include "companion/GraphScreen.h"
#include "companion/GraphText.h"
#include "companion/Scale.h"
#include "companion/SvgTextWidth.h"
#include "companion/SvgWriter.h"
#include "text/FormatTemplate.h"

namespace tw {
namespace {

constexpr int kTop = 84;  // below the title, the period and the caption
constexpr int kLineHeight = 16;
constexpr int kLegendSize = 12;
constexpr std::string_view kGrid = "#cccccc";
constexpr std::string_view kInk = "#000000";
constexpr std::string_view kWarning = "#aa0000";
constexpr double kNegativeOpacity = 0.5;
constexpr const char* kAmountCaption = "Dollars";

void Heading(SvgWriter& svg, const Graph& graph) {
  svg.Text(20, 28, graph.title, "start", 16, kInk, true);
  svg.Text(20, 50, "Period " + PeriodText(graph.period), "start", 12);
}

// The legend (of a graph with values) and the notices from `y` down.
void Footer(SvgWriter& svg, const Graph& graph, double y) {
  double x = 20;
  for (const Series& series : graph.empty() ? std::vector<Series>{} : graph.series) {
    svg.Rect(x, y - 10, 12, 12, PictureColor(series.color));
    svg.Text(x + 18, y, series.legend, "start", kLegendSize);
    x += 18 + SvgTextWidth(series.legend, kLegendSize, false) + 22;
  }
  if (HasNegative(graph)) {
    svg.Rect(x, y - 10, 12, 12, kInk, kNegativeOpacity);
    svg.Text(x + 18, y, kBelowZero);
  }
  for (const LeftOut& left_out : graph.left_out)
    svg.Text(20, y += kLineHeight + 4, LeftOutText(left_out), "start", 12, kWarning);
}

int FooterHeight(const Graph& graph) {
  return 30 + static_cast<int>(graph.left_out.size()) * (kLineHeight + 4) + 20;
}

// Graphs by month: a slot of bars a month, marks up the left, under the
// axis the month, the year and each value in its series' colour.
constexpr int kPlotLeft = 100;
constexpr int kSlot = 90;
constexpr int kRows = 10;
constexpr int kRowHeight = 28;

std::string MonthSvg(const Graph& graph) {
  double low = 0, high = 0;
  int series = static_cast<int>(graph.series.size());
  for (const MonthValues& month : graph.months)
    for (int j = 0; j < series; ++j) {
      low = std::min(low, month.values[j]);
      high = std::max(high, month.values[j]);
    }
  RowScale scale = FitRows(low, high, kRows);
  int months = static_cast<int>(graph.months.size());
  double plot_height = (scale.above + scale.below) * kRowHeight;
  double zero_y = kTop + scale.above * kRowHeight;
  double axis_y = kTop + plot_height;
  double right = kPlotLeft + months * kSlot;
  double labels_y = axis_y + 18;
  int width = static_cast<int>(right) + 30;
  int height = static_cast<int>(labels_y + 16 * (2 + series)) + FooterHeight(graph);
  SvgWriter svg(width, height);
  Heading(svg, graph);

  for (int r = -scale.below; r <= scale.above; ++r) {
    double y = zero_y - r * kRowHeight;
    svg.Line(kPlotLeft, y, right, y, r == 0 ? kInk : kGrid);
    svg.Text(kPlotLeft - 6, y + 4, AxisAmount(r * scale.step), "end", 11);
  }
  svg.Line(kPlotLeft, kTop, kPlotLeft, axis_y, kInk);
  svg.Text(20, kTop - 14, kAmountCaption, "start", 11);
  svg.Text(right, labels_y + 16 * (2 + series), "Month", "end", 11);

  double bar_width = (kSlot - 20.0) / series;
  for (int i = 0; i < months; ++i) {
    const MonthValues& month = graph.months[i];
    double x = kPlotLeft + i * kSlot;
    double middle = x + kSlot / 2.0;
    for (int j = 0; j < series; ++j) {
      double value = month.values[j];
      double length = std::fabs(value) / scale.step * kRowHeight;
      double top = value >= 0 ? zero_y - length : zero_y;
      svg.Rect(x + 10 + j * bar_width, top, bar_width - 2, length,
               PictureColor(graph.series[j].color), value < 0 ? kNegativeOpacity : 1);
      svg.Text(middle, labels_y + 16 * (2 + j), Amount(value), "middle", 11,
               PictureColor(graph.series[j].color));
    }
    svg.Text(middle, labels_y, MonthName(month.month), "middle", 11);
    svg.Text(middle, labels_y + 16, YearText(month.year), "middle", 11);
  }
  Footer(svg, graph, labels_y + 16 * (2 + series) + 30);
  return svg.Finish();
}

// Bar graphs: a row a group or account, the scale along the top.
constexpr int kNameLeft = 20;
constexpr int kBarLeft = 240;
constexpr int kBarLength = 400;
constexpr int kBarRow = 24;

std::string BarSvg(const Graph& graph) {
  double largest = 0;
  for (const BarValue& bar : graph.bars) largest = std::max(largest, std::fabs(bar.value));
  double full = RoundUp(largest);
  int rows = static_cast<int>(graph.bars.size());
  double top = kTop + 20;
  double bottom = top + rows * kBarRow;
  int width = kBarLeft + kBarLength + 150;
  int height = static_cast<int>(bottom) + 20 + FooterHeight(graph);
  SvgWriter svg(width, height);
  Heading(svg, graph);
  svg.Text(kBarLeft + kBarLength, kTop - 6, kAmountCaption, "end", 11);

  for (int tick = 0; tick <= 4; ++tick) {
    double x = kBarLeft + tick * kBarLength / 4.0;
    svg.Line(x, top - 4, x, bottom, tick == 0 ? kInk : kGrid);
    svg.Text(x, top - 8, AxisAmount(full * tick / 4), "middle", 11);
  }
  std::string_view color = PictureColor(graph.series.front().color);
  for (int i = 0; i < rows; ++i) {
    const BarValue& bar = graph.bars[i];
    double y = top + i * kBarRow;
    svg.Text(kNameLeft, y + 16,
             FormatTemplate("## \\                  \\", {bar.number, bar.name}));
    svg.Rect(kBarLeft, y + 4, std::fabs(bar.value) / full * kBarLength, kBarRow - 8, color,
             bar.value < 0 ? kNegativeOpacity : 1);
    svg.Text(kBarLeft + kBarLength + 140, y + 16, Amount(bar.value), "end");
  }
  Footer(svg, graph, bottom + 30);
  return svg.Finish();
}

std::string EmptySvg(const Graph& graph) {
  SvgWriter svg(640, kTop + 40 + FooterHeight(graph));
  Heading(svg, graph);
  svg.Text(20, kTop + 20, kNothingToShow);
  Footer(svg, graph, kTop + 60);
  return svg.Finish();
}

}  // namespace

std::string GraphSvg(const Graph& graph) {
  if (graph.empty()) return EmptySvg(graph);
  return graph.by_month ? MonthSvg(graph) : BarSvg(graph);
}

}  // namespace tw
