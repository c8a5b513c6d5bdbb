// The forecast's graph on the screen: the projected balance by day, a
// column for one day or for a few (their lowest balance), the minimum
// balance as a line across, the lowest balance below.

#include <algorithm>
#include <cctype>

#include "companion/ForecastScreens.h"
#include "companion/GraphText.h"
#include "companion/Scale.h"
#include "console/Glyphs.h"
#include "kit/Frame.h"
#include "text/CalendarDate.h"

namespace tw {
namespace {

constexpr int kTitleRow = 4;
constexpr int kPlotTop = 5;
constexpr int kPlotBottom = 15;
// Both end rows count: 15 - 5 + 1 = 11.
constexpr int kPlotRows = kPlotBottom - kPlotTop + 1;
constexpr int kAxisRow = 16;
constexpr int kLegendRow = 19;
constexpr int kNoticeRow = 20;
constexpr int kStatusRow = 22;  // rows 22-23
constexpr int kAxisCol = 12;
constexpr int kFirstCol = 14;
// Columns 14 to 77 of the screen at the most.
constexpr int kMostColumns = 64;
constexpr int kBalanceColor = 11;  // bright cyan, as the balance graph
constexpr int kMinimumColor = 12;  // bright red

// The days in columns: as many a column as fit the width, each column the
// lowest balance of its days.
struct Columns {
  int days_each = 1;
  std::vector<double> lows;
};

// Rounds the days a column up so that the columns never pass the limit: 365 days give (365 + 63) /
// 64 = 6 days each and 61 columns, the last holding 5 days. Up to 64 days, each day has its own
// column.
Columns ColumnsOf(const std::vector<double>& daily) {
  Columns columns;
  const int days = static_cast<int>(daily.size());
  columns.days_each = (days + kMostColumns - 1) / kMostColumns;
  for (int first = 0; first < days; first += columns.days_each) {
    const auto begin = daily.begin() + first;
    const auto end = daily.begin() + std::min(days, first + columns.days_each);
    columns.lows.push_back(*std::min_element(begin, end));
  }
  return columns;
}

// Right-aligns the mark to end at column 10, with a blank before the axis. The cut at 10
// characters keeps its start from falling left of column 1.
void WriteMark(Session& s, int row, double value) {
  const std::string mark = AxisAmount(value).substr(0, kAxisCol - 2);
  WriteAt(s, row, kAxisCol - 1 - static_cast<int>(mark.size()), mark);
}

// `zero_row` is the lowest row above zero, not a row for zero itself. Marks above count upward
// from it and marks below start one row under it: with `zero_row` 13, the first step up is marked
// on row 13 and the first step down on row 14.
void DrawAxes(Session& s, const RowScale& scale, int zero_row, int columns) {
  using namespace glyph;
  for (int row = kPlotTop; row <= kPlotBottom; ++row)
    WriteAt(s, row, kAxisCol, std::string(1, kSingleVertical));
  WriteAt(s, kAxisRow, kAxisCol, kSingleUpRight + std::string(columns + 1, kSingleHorizontal));
  for (int r = 1; r <= scale.above; ++r) WriteMark(s, zero_row - r + 1, r * scale.step);
  for (int r = 1; r <= scale.below; ++r) WriteMark(s, zero_row + r, -r * scale.step);
  // Zero is marked on the axis row, which lies right under `zero_row` when no rows are below zero.
  if (scale.below == 0) WriteMark(s, kAxisRow, 0);
}

void DrawColumn(Session& s, int col, double value, const RowScale& scale, int zero_row) {
  const int cells = CellsFor(value, scale.step);
  const char glyph = value < 0 ? glyph::kDarkShade : glyph::kFullBlock;
  s.screen().SetColors(BarColor(s, kBalanceColor), s.colors.normal_bg);
  for (int i = 0; i < cells; ++i) {
    // Three cells above zero with `zero_row` 13 fill rows 13, 12 and 11; below zero the column
    // grows down from row 14.
    const int row = value > 0 ? zero_row - i : zero_row + 1 + i;
    // Keeps a column from running over the title or the axis.
    if (row < kPlotTop || row > kPlotBottom) break;
    WriteAt(s, row, col, std::string(1, glyph));
  }
}

// The minimum balance as a line through the row that holds it.
void DrawMinimum(Session& s, double minimum, const RowScale& scale, int zero_row, int columns) {
  if (!(minimum > 0)) return;
  // Counts cells as DrawColumn does, so the line lies on the row where a column of the same amount
  // has its top cell: 2 cells put it at `zero_row` - 1.
  const int row = zero_row - CellsFor(minimum, scale.step) + 1;
  if (row < kPlotTop) return;
  s.screen().SetColors(BarColor(s, kMinimumColor), s.colors.normal_bg);
  WriteAt(s, row, kFirstCol, std::string(columns, glyph::kSingleHorizontal));
}

// Under the axis: the first day, then each month where it begins.
void DrawDates(Session& s, int first_day, const Columns& columns) {
  // The first screen column a label may use. A label that would touch the one before it is left
  // out rather than moved, since its place tells the date.
  int free_from = kFirstCol;
  for (std::size_t i = 0; i < columns.lows.size(); ++i) {
    const int col = kFirstCol + static_cast<int>(i);
    const int first = first_day + static_cast<int>(i) * columns.days_each;
    const CalendarDate from = DateOfDayNumber(first);
    const CalendarDate to = DateOfDayNumber(first + columns.days_each - 1);
    std::string label;
    // A column of several days may hold the first of a month in its middle. One that runs from
    // January 29 to February 3 is labelled for February, the month of its last day.
    if (i == 0)
      label = ShortDate(first).substr(0, 5);
    else if (from.day == 1 || from.month != to.month)
      label = MonthName(to.month);
    if (label.empty() || col < free_from) continue;
    WriteAt(s, kAxisRow + 1, col, label);
    free_from = col + static_cast<int>(label.size()) + 1;
  }
}

void DrawLegend(Session& s, const Forecast& forecast, const Columns& columns) {
  const std::string each =
      "Lowest balance of each " +
      (columns.days_each == 1 ? std::string("day") : std::to_string(columns.days_each) + " days");
  int col = 2;
  auto entry = [&](char glyph, int color, const std::string& text) {
    s.screen().SetColors(BarColor(s, color), s.colors.normal_bg);
    WriteAt(s, kLegendRow, col, std::string(1, glyph));
    s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
    WriteAt(s, kLegendRow, col + 2, text);
    // Two for the glyph and its blank, three for the room before the next entry.
    col += static_cast<int>(text.size()) + 5;
  };
  entry(glyph::kFullBlock, kBalanceColor, each);
  // The same condition as DrawMinimum has, so the legend names the line when there is one to draw.
  if (forecast.minimum > 0)
    entry(glyph::kSingleHorizontal, kMinimumColor,
          "Minimum balance $" + std::to_string(forecast.minimum));
  if (std::any_of(columns.lows.begin(), columns.lows.end(), [](double v) { return v < 0; }))
    entry(glyph::kDarkShade, s.colors.normal_fg, std::string(kBelowZero));
}

// Works everything out again from the forecast at each call and keeps nothing, so the screen can
// be redrawn after any key with just a new `status`.
void DrawChart(Session& s, const Forecast& forecast, const ForecastReport& report,
               const std::string& status) {
  DrawFrame(s);
  WriteAt(s, 25, 14, "S: SVG picture   P: printer   Esc: back");
  s.screen().SetColors(s.colors.frame_fg, s.colors.normal_bg);
  // 57 characters end at column 58, clear of the dates at 61.
  WriteAt(s, kTitleRow, 2, report.heading[0].text.substr(0, 57));
  WriteAt(s, kTitleRow, 61, ShortDate(forecast.today) + " - " + ShortDate(forecast.last_day));
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);

  const Columns columns = ColumnsOf(DailyLows(forecast));
  const double minimum = std::max(forecast.minimum, 0);
  // Zero is put into both the lowest and the highest value, so the scale includes it even when all
  // balances lie on one side. The forecast must have at least one day, as the smallest and largest
  // are read from the columns.
  const double low = std::min(0.0, *std::min_element(columns.lows.begin(), columns.lows.end()));
  const double high =
      std::max({0.0, minimum, *std::max_element(columns.lows.begin(), columns.lows.end())});
  const RowScale scale = FitRows(low, high, kPlotRows);
  // With 2 rows below zero this is row 13, which leaves rows 5 to 13 for amounts above.
  const int zero_row = kPlotBottom - scale.below;
  const int count = static_cast<int>(columns.lows.size());
  DrawAxes(s, scale, zero_row, count);
  for (int i = 0; i < count; ++i) DrawColumn(s, kFirstCol + i, columns.lows[i], scale, zero_row);
  // After the columns, because it writes over their cells; drawn earlier, the line would vanish
  // behind high balances.
  DrawMinimum(s, minimum, scale, zero_row, count);
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
  DrawDates(s, forecast.today, columns);
  DrawLegend(s, forecast, columns);

  // The lowest balance, as the report's heading says it.
  const ReportLine& lowest = report.heading[2];
  if (lowest.highlighted) s.screen().SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
  WriteAt(s, kNoticeRow, 2, lowest.text);
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
  for (int i = 0; i < 2; ++i) {
    const std::size_t from = static_cast<std::size_t>(i) * 78;
    if (from < status.size()) WriteAt(s, kStatusRow + i, 2, status.substr(from, 78));
  }
}

}  // namespace

void RunForecastGraph(Session& s, const Forecast& forecast, const ForecastReport& report) {
  std::string status;
  // A message from S or P shows at the next pass, when the chart is drawn anew, and stays until
  // another S or P. Extended keys are passed over before their code is read as a letter.
  for (;;) {
    DrawChart(s, forecast, report, status);
    const Key key = s.console.ReadKey();
    if (key.code == key::kEsc) return;
    if (key.extended()) continue;
    const int letter = std::toupper(key.code);
    if (letter == 'S') status = SaveForecastPicture(s, forecast, report);
    if (letter == 'P') status = PrintReport(s, report);
  }
}

}  // namespace tw
