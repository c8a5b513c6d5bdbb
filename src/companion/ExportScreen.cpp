// The export utility of the companion: the journal, the bills file and the
// CSV files written into the data directory, then what was written and
// what was left out, a page at a time.

#include <algorithm>
#include <string>
#include <vector>

#include "companion/Companion.h"
#include "export/Export.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"

namespace tw {

namespace place {
inline constexpr Place kExport{7101};
}  // namespace place

namespace {

constexpr int kFirstRow = 7;
constexpr int kRowsPerPage = 15;
constexpr int kWidth = 76;

// The report's lines cut into pieces that fit the screen's width.
std::vector<std::string> ScreenLines(const std::vector<std::string>& lines) {
  std::vector<std::string> pieces;
  for (const std::string& line : lines) {
    for (std::size_t from = 0; from == 0 || from < line.size(); from += kWidth)
      pieces.push_back((from == 0 ? "" : "  ") + line.substr(from, kWidth));
  }
  return pieces;
}

std::filesystem::path DataDirectory(Session& s) {
  return s.files.disk().Resolve(s.files.data_drive + "x").parent_path();
}

void ShowPage(Session& s, const std::vector<std::string>& lines, int page, int pages) {
  DrawFrame(s);
  WriteAt(s, 5, 27, "EXPORT: JOURNAL, BILLS AND CSV");
  const int first = page * kRowsPerPage;
  const int last = std::min(static_cast<int>(lines.size()), first + kRowsPerPage);
  for (int i = first; i < last; ++i) WriteAt(s, kFirstRow + i - first, 3, lines[i]);
  WriteAt(
      s, 23, 3,
      pages > 1 ? "PgUp/PgDn for more, Esc to return to the menu" : "Esc to return to the menu");
}

}  // namespace

void RunExportScreen(Session& s) {
  DrawFrame(s);
  WriteAt(s, 5, 27, "EXPORT: JOURNAL, BILLS AND CSV");
  WriteAt(s, 12, 35, "EXPORTING");
  ExportResult result;
  // A directory without data files is the silent file-not-found error.
  const bool exported = Attempt(s, place::kExport, [&] {
                          result = ExportDataSet(DataDirectory(s));
                        }) == StepResult::kDone;
  const std::vector<std::string> lines =
      exported
          ? ScreenLines(ReportLines(result))
          : std::vector<std::string>{"Nothing exported: this data directory holds no data files."};
  const int pages = std::max(1, static_cast<int>((lines.size() + kRowsPerPage - 1) / kRowsPerPage));
  int page = 0;
  for (;;) {
    ShowPage(s, lines, page, pages);
    Key key = s.console.ReadKey();
    if (key.code == key::kEsc) return;
    if (!key.extended()) continue;
    if (key.scan == scan::kPgDn) page = std::min(page + 1, pages - 1);
    if (key.scan == scan::kPgUp) page = std::max(page - 1, 0);
  }
}

}  // namespace tw
