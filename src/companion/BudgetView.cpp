/*
 * Cuts budget texts into screen pages and runs the key loop that turns, prints and, for a month,
 * saves them as a picture. Both entry points build their views and hand them to one loop, which
 * redraws the page after every key but Esc. The status text belongs to that loop, so a message
 * stays on the screen while pages turn, until another action replaces it.
 */
#include "companion/BudgetView.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "budget/BudgetFigures.h"
#include "companion/BudgetSvg.h"
#include "companion/PictureFile.h"
#include "console/Glyphs.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"

namespace tw {

namespace place {
inline constexpr Place kBudgetPicture{7311};
}  // namespace place

namespace {

constexpr int kStatusWidth = 78;

// A page of a view: its lines from `first`, `count` of them.
struct Page {
  const ViewText* view;
  int first;
  int count;
};

// The pages point into `views`, which therefore has to outlive them unchanged. A view of 31 lines
// gives pages of 15, 15 and 1.
std::vector<Page> PagesOf(const std::vector<ViewText>& views) {
  std::vector<Page> pages;
  for (const ViewText& view : views) {
    const int lines = static_cast<int>(view.lines.size());
    // The test for 0 gives a view without lines one page of its own, so its title and headings
    // still show.
    for (int first = 0; first == 0 || first < lines; first += budget_row::kLines)
      pages.push_back({&view, first, std::min(budget_row::kLines, lines - first)});
  }
  return pages;
}

void DrawLine(Session& s, int row, const ViewLine& line) {
  WriteAt(s, row, 2, line.text);
  s.screen().SetColors(s.colors.highlight_fg, s.colors.highlight_bg);
  // `over.col` counts from 1 within the text, and the text starts at screen column 2: column 10 is
  // character 9 of the string and lands on screen column 11.
  for (const Marked& over : line.over)
    WriteAt(s, row, 1 + over.col,
            line.text.substr(over.col - 1, std::min<std::size_t>(over.width, line.text.size())));
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
}

void DrawPage(Session& s, const std::vector<Page>& pages, int number, bool picture) {
  const Page& page = pages[number];
  DrawFrame(s);
  WriteAt(
      s, 25, 14,
      picture ? "PgUp PgDn: pages   S: SVG picture   P: printer" : "PgUp PgDn: pages   P: printer");
  s.screen().SetColors(s.colors.frame_fg, s.colors.normal_bg);
  // 64 characters end at column 65, short of the page count at 67.
  WriteAt(s, budget_row::kTitle, 2, page.view->title.substr(0, 64));
  if (pages.size() > 1)
    WriteAt(s, budget_row::kTitle, 67,
            "Page " + std::to_string(number + 1) + " of " + std::to_string(pages.size()));
  WriteAt(s, budget_row::kHeading, 2, page.view->heading[0]);
  WriteAt(s, budget_row::kHeading + 1, 2, std::string(78, glyph::kDoubleHorizontal));
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
  for (int i = 0; i < page.count; ++i)
    DrawLine(s, budget_row::kFirstLine + i, page.view->lines[page.first + i]);
}

void WriteStatus(Session& s, const std::string& status) {
  for (int i = 0; i < 2; ++i) {
    // A status of 100 characters puts 78 on the first row and 22 on the second; what goes past 156
    // is dropped.
    const std::size_t from = static_cast<std::size_t>(i) * kStatusWidth;
    if (from >= status.size()) break;
    WriteAt(s, budget_row::kStatus + i, 2, status.substr(from, kStatusWidth));
  }
}

// Shows the views until Esc; `picture` writes the picture and says where.
void RunPages(Session& s, const std::vector<ViewText>& views,
              const std::function<std::string()>& picture) {
  const std::vector<Page> pages = PagesOf(views);
  int number = 0;
  std::string status;
  for (;;) {
    DrawPage(s, pages, number, static_cast<bool>(picture));
    WriteStatus(s, status);
    const Key key = s.console.ReadKey();
    if (key.code == key::kEsc) return;
    if (key.extended()) {
      if (key.scan == scan::kPgDn) number = std::min<int>(number + 1, pages.size() - 1);
      if (key.scan == scan::kPgUp) number = std::max(number - 1, 0);
      continue;
    }
    const int letter = std::toupper(key.code);
    if (letter == 'P') {
      PrintBudgetViews(s, views);
      status = "Printed to " + s.printer.Where();
    }
    // Without a `picture` function S does nothing. A picture that fails returns an empty text,
    // which clears the earlier message.
    if (letter == 'S' && picture) status = picture();
  }
}

}  // namespace

void RunBudgetMonth(Session& s, const YearFigures& figures, int month, const std::string& label) {
  const ViewText view = MonthText(figures, month, label);
  RunPages(s, {view}, [&]() -> std::string {
    std::string path;
    // `path` is set after the file is written, so a failure leaves it empty and no success is
    // reported.
    Attempt(s, place::kBudgetPicture, [&] {
      path =
          WritePictureFile(s.files.disk(), s.files.data_drive + BudgetPictureName(figures, month),
                           BudgetSvg(figures, month, view.title))
              .string();
    });
    return path.empty() ? std::string() : "SVG picture written to " + path;
  });
}

void RunBudgetYear(Session& s, const YearFigures& figures, const std::string& label) {
  // The null function takes S away from the year, both as a key and in the hint.
  RunPages(s, {YearText(figures, 0, label), YearText(figures, 1, label)}, nullptr);
}

}  // namespace tw
