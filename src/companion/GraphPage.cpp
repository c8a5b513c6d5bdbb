#include <algorithm>
#include <cstdio>

#include "companion/GraphScreen.h"
#include "companion/GraphText.h"
#include "console/Glyphs.h"
#include "kit/Frame.h"

namespace tw {

int PageCount(const Graph& graph) {
  int items = static_cast<int>(graph.by_month ? graph.months.size() : graph.bars.size());
  return std::max(1, (items + kItemsPerPage - 1) / kItemsPerPage);
}

std::string PeriodText(const ReportPeriod& p) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d - %02d/%02d/%02d", p.from_month, p.from_day,
                p.from_year, p.to_month, p.to_day, p.to_year);
  return text;
}

namespace {

void DrawLegend(Session& s, const Graph& graph, int page) {
  int col = 2;
  auto entry = [&](char glyph, int color, const std::string& text) {
    s.screen().SetColors(BarColor(s, color), s.colors.normal_bg);
    WriteAt(s, graph_row::kLegend, col, std::string(1, glyph));
    s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
    WriteAt(s, graph_row::kLegend, col + 2, text);
    col += static_cast<int>(text.size()) + 5;
  };
  for (const Series& series : graph.series) entry(glyph::kFullBlock, series.color, series.legend);
  if (HasNegative(graph)) entry(glyph::kDarkShade, s.colors.normal_fg, std::string(kBelowZero));
  if (PageCount(graph) > 1)
    WriteAt(s, graph_row::kLegend, 67,
            "Page " + std::to_string(page + 1) + " of " + std::to_string(PageCount(graph)));
}

void DrawNotices(Session& s, const Graph& graph) {
  s.screen().SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
  int row = graph_row::kNotices;
  for (const LeftOut& left_out : graph.left_out) {
    if (row >= graph_row::kStatus) break;
    WriteAt(s, row++, 2, LeftOutText(left_out));
  }
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
}

}  // namespace

void DrawGraphPage(Session& s, const Graph& graph, int page) {
  DrawFrame(s);
  WriteAt(s, 25, 14, "PgUp PgDn: pages   S: SVG picture   P: printer");
  s.screen().SetColors(s.colors.frame_fg, s.colors.normal_bg);
  WriteAt(s, graph_row::kTitle, 2, graph.title.substr(0, 57));
  WriteAt(s, graph_row::kTitle, 61, PeriodText(graph.period));
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
  if (graph.empty()) {
    WriteAt(s, 10, 25, kNothingToShow);
  } else {
    if (graph.by_month)
      DrawMonthChart(s, graph, page);
    else
      DrawBarChart(s, graph, page);
    DrawLegend(s, graph, page);
  }
  DrawNotices(s, graph);
}

}  // namespace tw
