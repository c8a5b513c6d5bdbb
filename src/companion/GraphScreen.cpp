#include "companion/GraphScreen.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "companion/GraphText.h"
#include "companion/PictureFile.h"
#include "companion/Svg.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "text/ErrorCode.h"

namespace tw {

namespace place {
inline constexpr Place kWritePicture{7011};
}  // namespace place

namespace {

constexpr int kStatusWidth = 78;

// Two rows from column 2, a long path broken where the first is full.
void WriteStatus(Session& s, const std::string& status) {
  for (int i = 0; i < 2; ++i) {
    std::size_t from = static_cast<std::size_t>(i) * kStatusWidth;
    if (from >= status.size()) break;
    WriteAt(s, graph_row::kStatus + i, 2, status.substr(from, kStatusWidth));
  }
}

std::string SavePicture(Session& s, const Graph& graph) {
  std::string name = PictureName(graph);
  std::string path;
  Attempt(s, place::kWritePicture, [&] {
    path = WritePictureFile(s.files.disk(), s.files.data_drive + name, GraphSvg(graph)).string();
  });
  return path.empty() ? std::string() : "SVG picture written to " + path;
}

// The rows of a page from its title to its notices, without trailing blanks
// and without the empty rows at the end.
std::vector<std::string> PageLines(Session& s) {
  std::vector<std::string> lines;
  for (int row = graph_row::kTitle; row < graph_row::kStatus; ++row) {
    std::string line = s.screen().TextAt(row, 1, kScreenCols);
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Every page as drawn, a form feed after each, handed over as one report;
// what the status rows then say: where it went, or why the printer failed.
// A failure is answered here rather than by the handler, so that its
// reason (lp's own message, the system's error) stays in sight beside the
// graph, which may be printed again once the printer is mended.
std::string PrintGraph(Session& s, const Graph& graph) {
  try {
    for (int page = 0; page < PageCount(graph); ++page) {
      DrawGraphPage(s, graph, page);
      for (const std::string& line : PageLines(s)) s.printer.PrintLine(line);
      s.printer.FormFeed();
    }
    s.printer.EndReport();
  } catch (const DeviceError& e) {
    s.printer.AbandonReport();
    return std::string("Not printed: ") + e.what();
  }
  return "Printed to " + s.printer.Where();
}

}  // namespace

void RunGraphScreen(Session& s, const Graph& graph) {
  int page = 0;
  std::string status;
  for (;;) {
    DrawGraphPage(s, graph, page);
    WriteStatus(s, status);
    Key key = s.console.ReadKey();
    if (key.code == key::kEsc) return;
    if (key.extended()) {
      if (key.scan == scan::kPgDn) page = std::min(page + 1, PageCount(graph) - 1);
      if (key.scan == scan::kPgUp) page = std::max(page - 1, 0);
      continue;
    }
    int letter = std::toupper(key.code);
    if (letter == 'S') status = SavePicture(s, graph);
    if (letter == 'P') status = PrintGraph(s, graph);
  }
}

}  // namespace tw
