// A graph by month: a column of bars a month, the amounts up the left, the
// months and years along the bottom.

#include <algorithm>

#include "companion/GraphScreen.h"
#include "companion/GraphText.h"
#include "companion/Scale.h"
#include "console/Glyphs.h"
#include "kit/Frame.h"

namespace tw {
namespace {

constexpr int kPlotRows = graph_row::kPlotBottom - graph_row::kPlotTop + 1;
constexpr int kAxisCol = 12;
constexpr int kFirstSlotCol = 14;
constexpr int kSlotWidth = 5;  // the bars of a month, then a blank column
constexpr int kMarkWidth = kAxisCol - 2;

RowScale ScaleOf(const Graph& graph) {
  double low = 0, high = 0;
  for (const MonthValues& month : graph.months)
    for (std::size_t i = 0; i < graph.series.size(); ++i) {
      low = std::min(low, month.values[i]);
      high = std::max(high, month.values[i]);
    }
  return FitRows(low, high, kPlotRows);
}

// The mark right-aligned before the axis, with a blank column between.
void WriteMark(Session& s, int row, double value) {
  std::string mark = AxisAmount(value).substr(0, kMarkWidth);
  WriteAt(s, row, kAxisCol - 1 - static_cast<int>(mark.size()), mark);
}

void DrawAxes(Session& s, const RowScale& scale, int zero_row, int slots) {
  using namespace glyph;
  for (int row = graph_row::kPlotTop; row <= graph_row::kPlotBottom; ++row)
    WriteAt(s, row, kAxisCol, std::string(1, kSingleVertical));
  WriteAt(s, graph_row::kAxis, kAxisCol,
          kSingleUpRight + std::string(slots * kSlotWidth + 1, kSingleHorizontal));
  for (int r = 1; r <= scale.above; ++r) WriteMark(s, zero_row - r + 1, r * scale.step);
  for (int r = 1; r <= scale.below; ++r) WriteMark(s, zero_row + r, -r * scale.step);
  if (scale.below == 0) WriteMark(s, graph_row::kAxis, 0);
}

// One bar: rows up from the zero line for a value above 0, down for one below.
void DrawBar(Session& s, int col, int width, double value, const RowScale& scale, int zero_row,
             int color) {
  int cells = CellsFor(value, scale.step);
  char glyph = value < 0 ? glyph::kDarkShade : glyph::kFullBlock;
  s.screen().SetColors(BarColor(s, color), s.colors.normal_bg);
  for (int i = 0; i < cells; ++i) {
    int row = value > 0 ? zero_row - i : zero_row + 1 + i;
    if (row < graph_row::kPlotTop || row > graph_row::kPlotBottom) break;
    WriteAt(s, row, col, std::string(width, glyph));
  }
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
}

}  // namespace

void DrawMonthChart(Session& s, const Graph& graph, int page) {
  RowScale scale = ScaleOf(graph);
  // The last row above the zero line; the rows left over stay empty at the top.
  int zero_row = graph_row::kPlotBottom - scale.below;
  std::size_t first = static_cast<std::size_t>(page) * kItemsPerPage;
  std::size_t last = std::min(graph.months.size(), first + kItemsPerPage);
  DrawAxes(s, scale, zero_row, static_cast<int>(last - first));

  int series = static_cast<int>(graph.series.size());
  int bar_width = (kSlotWidth - 1) / series;
  for (std::size_t i = first; i < last; ++i) {
    const MonthValues& month = graph.months[i];
    int col = kFirstSlotCol + static_cast<int>(i - first) * kSlotWidth;
    for (int j = 0; j < series; ++j)
      DrawBar(s, col + j * bar_width, bar_width, month.values[j], scale, zero_row,
              graph.series[j].color);
    WriteAt(s, graph_row::kAxis + 1, col, MonthName(month.month));
    if (i == first || month.month == 1) WriteAt(s, graph_row::kAxis + 2, col, YearText(month.year));
  }
}

}  // namespace tw
