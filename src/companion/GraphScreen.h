#pragma once
// The graph screen: a graph drawn page by page inside the frame, with its
// title and period, its axes and labels, the legend and what was left out.
// PgUp and PgDn turn the pages, S writes the SVG picture, P prints, Esc
// goes back.

#include <string>

#include "Session.h"
#include "companion/Graph.h"

namespace tw {

// Where the parts of a graph page lie (1-based rows).
namespace graph_row {
inline constexpr int kTitle = 4;
inline constexpr int kPlotTop = 5;      // graphs by month: rows 5-15 hold the bars
inline constexpr int kPlotBottom = 15;  //
inline constexpr int kBarsTop = 6;      // bar graphs: one bar a row, rows 6-17
inline constexpr int kAxis = 16;        // by month; bar graphs have theirs on row 18
inline constexpr int kLegend = 19;
inline constexpr int kNotices = 20;  // rows 20-21: one a file
inline constexpr int kStatus = 22;   // rows 22-23
}  // namespace graph_row

// Months or bars on one page.
inline constexpr int kItemsPerPage = 12;

int PageCount(const Graph& graph);

// The period as the graphs show it, "01/01/85 - 12/31/85".
std::string PeriodText(const ReportPeriod& period);

// Draws page `page` (0-based) of the graph: the frame and rows 4 to 21.
void DrawGraphPage(Session& s, const Graph& graph, int page);
void DrawMonthChart(Session& s, const Graph& graph, int page);
void DrawBarChart(Session& s, const Graph& graph, int page);

// Shows the graph until Esc.
void RunGraphScreen(Session& s, const Graph& graph);

}  // namespace tw
