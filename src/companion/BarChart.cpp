// A bar graph: one row a group or account, its number and name, a bar from
// the axis and its amount; the scale runs along the top.

#include <algorithm>
#include <cmath>

#include "companion/GraphScreen.h"
#include "companion/GraphText.h"
#include "companion/Scale.h"
#include "console/Glyphs.h"
#include "kit/Frame.h"
#include "text/FormatTemplate.h"

namespace tw {
namespace {

constexpr int kScaleRow = graph_row::kBarsTop - 1;
constexpr int kAxisRow = graph_row::kBarsTop + kItemsPerPage;
constexpr int kAxisCol = 26;
constexpr int kBarCol = kAxisCol + 1;
constexpr int kBarCells = 40;
constexpr int kAmountCol = kBarCol + kBarCells + 1;

double FullScale(const Graph& graph) {
  double largest = 0;
  for (const BarValue& bar : graph.bars) largest = std::max(largest, std::fabs(bar.value));
  return RoundUp(largest);
}

void DrawScale(Session& s, double full_scale) {
  using namespace glyph;
  WriteAt(s, kScaleRow, kBarCol, AxisAmount(0));
  std::string half = AxisAmount(full_scale / 2);
  WriteAt(s, kScaleRow, kBarCol + kBarCells / 2 - static_cast<int>(half.size()) / 2, half);
  std::string full = AxisAmount(full_scale);
  WriteAt(s, kScaleRow, kBarCol + kBarCells - static_cast<int>(full.size()), full);
  for (int row = graph_row::kBarsTop; row < kAxisRow; ++row)
    WriteAt(s, row, kAxisCol, std::string(1, kSingleVertical));
  WriteAt(s, kAxisRow, kAxisCol, kSingleUpRight + std::string(kBarCells, kSingleHorizontal));
}

}  // namespace

void DrawBarChart(Session& s, const Graph& graph, int page) {
  double full_scale = FullScale(graph);
  DrawScale(s, full_scale);
  std::size_t first = static_cast<std::size_t>(page) * kItemsPerPage;
  std::size_t last = std::min(graph.bars.size(), first + kItemsPerPage);
  int color = BarColor(s, graph.series.front().color);
  for (std::size_t i = first; i < last; ++i) {
    const BarValue& bar = graph.bars[i];
    int row = graph_row::kBarsTop + static_cast<int>(i - first);
    WriteAt(s, row, 2, FormatTemplate("## \\                  \\", {bar.number, bar.name}));
    int cells = std::min(kBarCells, CellsFor(bar.value, full_scale / kBarCells));
    s.screen().SetColors(color, s.colors.normal_bg);
    WriteAt(s, row, kBarCol,
            std::string(cells, bar.value < 0 ? glyph::kDarkShade : glyph::kFullBlock));
    s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
    // An amount too wide for its field moves left rather than off the row.
    std::string amount = FormatTemplate("$$#######.##", {bar.value});
    WriteAt(s, row, std::min(kAmountCol, kScreenCols + 1 - static_cast<int>(amount.size())),
            amount);
  }
}

}  // namespace tw
