// The forecast's graph as an SVG picture: the projected balance by day as
// a stepped line, the minimum balance as a line across, the axes with their
// marks, the months along the bottom, the lowest balance and what was left
// out below.

#include <algorithm>
#include <cstdio>

#include "companion/ForecastScreens.h"
#include "companion/GraphText.h"
#include "companion/PictureFile.h"
#include "companion/Scale.h"
#include "companion/SvgTextWidth.h"
#include "companion/SvgWriter.h"
#include "kit/ErrorHandler.h"
#include "text/CalendarDate.h"

namespace tw {

namespace place {
inline constexpr Place kForecastPicture{7361};
}  // namespace place

namespace {

constexpr int kTop = 84;
constexpr int kLeft = 100;
constexpr int kPlotWidth = 732;  // 2 points a day for a year ahead
constexpr int kRows = 10;
constexpr int kRowHeight = 28;
constexpr int kLineHeight = 20;
constexpr std::string_view kGrid = "#cccccc";
constexpr std::string_view kInk = "#000000";
constexpr std::string_view kWarning = "#aa0000";
constexpr std::string_view kBalance = "#00aaaa";  // dark cyan, as the balance graph prints
constexpr std::string_view kMinimum = "#aa0000";

struct Frame {
  RowScale scale;
  double zero_y = 0;
  double day_width = 0;
  // SVG heights grow downward, so amounts above zero are subtracted: with a step of 100, a balance
  // of 250 lies 2.5 rows, or 70 points, above `zero_y`.
  double Y(double value) const { return zero_y - value / scale.step * kRowHeight; }
  // The left edge of a day counted from 0; the edge after the last day is the right end of the
  // plot.
  double X(int day) const { return kLeft + day * day_width; }
};

// Fits the plot to the balances, with zero and the minimum always inside it. With 7 rows above
// zero, `zero_y` is 84 + 7 * 28 = 280; a forecast of 30 days gets 732 / 30 = 24.4 points a day.
// `daily` must not be empty, for the lowest and highest are read from it and its size divides the
// width.
Frame FrameOf(const std::vector<double>& daily, double minimum) {
  const double low = std::min(0.0, *std::min_element(daily.begin(), daily.end()));
  const double high = std::max({0.0, minimum, *std::max_element(daily.begin(), daily.end())});
  Frame frame;
  frame.scale = FitRows(low, high, kRows);
  frame.zero_y = kTop + frame.scale.above * kRowHeight;
  frame.day_width = static_cast<double>(kPlotWidth) / static_cast<double>(daily.size());
  return frame;
}

void DrawAxes(SvgWriter& svg, const Frame& frame) {
  const double right = kLeft + kPlotWidth;
  // One line for each step from the lowest to the highest, both ends included: 3 rows below and 7
  // above give 11 lines, with zero in ink.
  for (int r = -frame.scale.below; r <= frame.scale.above; ++r) {
    const double y = frame.zero_y - r * kRowHeight;
    svg.Line(kLeft, y, right, y, r == 0 ? kInk : kGrid);
    svg.Text(kLeft - 6, y + 4, AxisAmount(r * frame.scale.step), "end", 11);
  }
  svg.Line(kLeft, kTop, kLeft, frame.Y(-frame.scale.below * frame.scale.step), kInk);
  svg.Text(20, kTop - 14, "Dollars", "start", 11);
}

// The balance held through each day, stepping at the day's start.
void DrawBalance(SvgWriter& svg, const Frame& frame, const std::vector<double>& daily) {
  // Two points a day at the same height make the flat part, and the jump to the next day's first
  // point, at the same x, makes the upright step. 30 days give 60 points.
  std::vector<std::pair<double, double>> points;
  for (std::size_t day = 0; day < daily.size(); ++day) {
    const double y = frame.Y(daily[day]);
    points.emplace_back(frame.X(static_cast<int>(day)), y);
    points.emplace_back(frame.X(static_cast<int>(day) + 1), y);
  }
  svg.Polyline(points, kBalance, 2);
}

// The first day and each month where it begins, under the axis.
void DrawDates(SvgWriter& svg, const Frame& frame, int first_day, int days, double y) {
  // Where the next label may start. One that would run into its neighbour is left out together
  // with its tick.
  double free_from = 0;
  for (int day = 0; day < days; ++day) {
    const CalendarDate date = DateOfDayNumber(first_day + day);
    if (day != 0 && date.day != 1) continue;
    const std::string label = day == 0 ? ShortDate(first_day) : std::string(MonthName(date.month));
    const double x = frame.X(day);
    if (x < free_from) continue;
    svg.Line(x, y - 14, x, y - 10, kInk);
    svg.Text(x, y, label, "start", 11);
    // The measured width of the label at size 11, with 6 points of room after it.
    free_from = x + SvgTextWidth(label, 11, false) + 6;
  }
}

}  // namespace

std::string ForecastSvg(const Forecast& forecast, const ForecastReport& report) {
  const std::vector<double> daily = DailyLows(forecast);
  const double minimum = std::max(forecast.minimum, 0);
  const Frame frame = FrameOf(daily, minimum);
  const double bottom = frame.Y(-frame.scale.below * frame.scale.step);
  const double dates_y = bottom + 24;
  const double footer_y = dates_y + 40;
  // Counts three lines besides those left out. With 2 left out, 100 points follow `footer_y`; the
  // last text lies at 60, so 40 remain as a margin.
  const int height =
      static_cast<int>(footer_y) + (3 + static_cast<int>(report.left_out.size())) * kLineHeight;
  SvgWriter svg(kLeft + kPlotWidth + 40, height);
  svg.Text(20, 28, report.heading[0].text, "start", 16, kInk, true);
  svg.Text(20, 50, "Period " + ShortDate(forecast.today) + " - " + ShortDate(forecast.last_day),
           "start", 12);
  // Later shapes cover earlier ones in SVG, so the grid goes first, the balance over it and the
  // minimum on top.
  DrawAxes(svg, frame);
  DrawBalance(svg, frame, daily);
  if (minimum > 0) {
    svg.Line(kLeft, frame.Y(minimum), kLeft + kPlotWidth, frame.Y(minimum), kMinimum);
    svg.Text(kLeft + kPlotWidth, frame.Y(minimum) - 4,
             "Minimum balance $" + std::to_string(forecast.minimum), "end", 11, kMinimum);
  }
  DrawDates(svg, frame, forecast.today, static_cast<int>(daily.size()), dates_y);
  svg.Text(kLeft + kPlotWidth, dates_y + 16, "Day", "end", 11);

  double y = footer_y;
  svg.Rect(20, y - 10, 12, 12, kBalance);
  svg.Text(38, y, "Lowest projected balance of each day");
  // The third heading line is the lowest balance, so the report has to come with at least three.
  const ReportLine& lowest = report.heading[2];
  // `y` moves down a line before the text is placed, here and for each line left out, so it always
  // holds the last line written.
  svg.Text(20, y += kLineHeight, lowest.text, "start", 12, lowest.highlighted ? kWarning : kInk);
  for (const ReportLine& line : report.left_out)
    svg.Text(20, y += kLineHeight, line.text, "start", 12, kWarning);
  return svg.Finish();
}

std::string SaveForecastPicture(Session& s, const Forecast& forecast,
                                const ForecastReport& report) {
  const CalendarDate from = DateOfDayNumber(forecast.today);
  const CalendarDate to = DateOfDayNumber(forecast.last_day);
  char name[64];
  // Two digits for each part of a date keep the names even: January 5 of 1987 becomes 010587.
  std::snprintf(name, sizeof name, "forecast%d-%02d%02d%02d-%02d%02d%02d.svg", forecast.account,
                from.month, from.day, from.year % 100, to.month, to.day, to.year % 100);
  std::string path;
  // `path` gets its value once the file is written; after a failure it is still empty, and so is
  // the text for the status rows.
  Attempt(s, place::kForecastPicture, [&] {
    path =
        WritePictureFile(s.files.disk(), s.files.data_drive + name, ForecastSvg(forecast, report))
            .string();
  });
  return path.empty() ? std::string() : "SVG picture written to " + path;
}

}  // namespace tw
