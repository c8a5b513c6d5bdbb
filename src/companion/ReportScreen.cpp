// A bills-ahead or forecast report on the screen, a page at a time.

#include <algorithm>
#include <cctype>

#include "companion/ForecastScreens.h"
#include "kit/Frame.h"

namespace tw {
namespace {

// The heading, column titles and body share rows 4-21, leaving the two rows below for the status.
constexpr int kFirstRow = 4;
constexpr int kLastRow = 21;
constexpr int kStatusRow = 22;  // rows 22-23
constexpr int kStatusWidth = 78;
constexpr int kCol = 2;

// Normal colours are set after every line, so a highlighted one does not colour what follows.
void WriteLine(Session& s, int row, const ReportLine& line) {
  if (line.highlighted) s.screen().SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
  WriteAt(s, row, kCol, line.text);
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
}

// The rows below the column titles, what was left out after them.
std::vector<ReportLine> BodyOf(const ForecastReport& report) {
  std::vector<ReportLine> body = report.rows;
  body.insert(body.end(), report.left_out.begin(), report.left_out.end());
  return body;
}

// Worked out once for a report, as neither its heading nor its body changes while it is shown.
struct Layout {
  int first_body_row;
  int rows_per_page;
  int pages;
};

// The 2 stands for a blank row and the column titles. With 2 heading lines the body starts on row
// 8 and has 14 rows, so 30 lines take (30 + 13) / 14 = 3 pages; an empty body still gets one. The
// heading may have at most 15 lines, or no row is left to divide by.
Layout LayoutOf(const ForecastReport& report, std::size_t body_lines) {
  const int first = kFirstRow + static_cast<int>(report.heading.size()) + 2;
  const int per_page = kLastRow - first + 1;
  const int pages = std::max(1, static_cast<int>((body_lines + per_page - 1) / per_page));
  return {first, per_page, pages};
}

// `page` counts from 0 and is shown from 1.
void DrawPage(Session& s, const ForecastReport& report, const std::vector<ReportLine>& body,
              const Layout& layout, int page, std::string_view hint, const std::string& status) {
  DrawFrame(s);
  WriteAt(s, 25, 14, hint);
  int row = kFirstRow;
  for (const ReportLine& line : report.heading) WriteLine(s, row++, line);
  if (layout.pages > 1)
    WriteAt(s, kFirstRow, 67,
            "Page " + std::to_string(page + 1) + " of " + std::to_string(layout.pages));
  // Without titles their row stays blank; the body does not move up.
  if (!report.columns.text.empty()) WriteLine(s, layout.first_body_row - 1, report.columns);
  const std::size_t first = static_cast<std::size_t>(page * layout.rows_per_page);
  const std::size_t last = std::min(body.size(), first + layout.rows_per_page);
  for (std::size_t i = first; i < last; ++i)
    WriteLine(s, layout.first_body_row + static_cast<int>(i - first), body[i]);
  // Splits the status by width, not by words: 100 characters give 78 and 22. Anything past 156 is
  // not shown, and the test keeps substr from starting beyond the end.
  for (int i = 0; i < 2; ++i) {
    const std::size_t from = static_cast<std::size_t>(i) * kStatusWidth;
    if (from < status.size()) WriteAt(s, kStatusRow + i, kCol, status.substr(from, kStatusWidth));
  }
}

}  // namespace

// Redraws after each key until Esc. A letter goes to `on_letter` as a capital, and the text it
// returns stays as the status, across page turns too, until another replaces it.
void ShowReportScreen(Session& s, const ForecastReport& report, std::string_view hint,
                      const LetterKey& on_letter) {
  const std::vector<ReportLine> body = BodyOf(report);
  const Layout layout = LayoutOf(report, body.size());
  int page = 0;
  std::string status;
  for (;;) {
    DrawPage(s, report, body, layout, page, hint, status);
    const Key key = s.console.ReadKey();
    if (key.code == key::kEsc) return;
    // Extended keys stop here, whether or not they turn the page, so `on_letter` does not see
    // them.
    if (key.extended()) {
      if (key.scan == scan::kPgDn) page = std::min(page + 1, layout.pages - 1);
      if (key.scan == scan::kPgUp) page = std::max(page - 1, 0);
      continue;
    }
    if (std::optional<std::string> said = on_letter(std::toupper(key.code))) status = *said;
  }
}

}  // namespace tw
