// The export utility of the companion: the journal, the bills file and the
// CSV files written into the data directory, then what was written and
// what was left out, a page at a time.

#include <string>
#include <vector>

#include "companion/Companion.h"
#include "companion/PagedText.h"
#include "export/Export.h"
#include "kit/ErrorHandler.h"
#include "kit/Frame.h"

namespace tw {

namespace place {
inline constexpr Place kExport{7101};
}  // namespace place

namespace {

constexpr std::string_view kHeading = "EXPORT: JOURNAL, BILLS AND CSV";

std::filesystem::path DataDirectory(Session& s) {
  return s.files.disk().Resolve(s.files.data_drive + "x").parent_path();
}

}  // namespace

void RunExportScreen(Session& s) {
  DrawFrame(s);
  WriteAt(s, 5, 27, kHeading);
  WriteAt(s, 12, 35, "EXPORTING");
  ExportResult result;
  // A directory without data files is the silent file-not-found error.
  const bool exported = Attempt(s, place::kExport, [&] {
                          result = ExportDataSet(DataDirectory(s));
                        }) == StepResult::kDone;
  PagedText text{
      .heading_col = 27,
      .heading = kHeading,
      .lines = exported
                   ? ReportLines(result)
                   : std::vector<
                         std::string>{"Nothing exported: this data directory holds no data files."},
      .prompt = "Esc to return to the menu",
      .prompt_paged = "PgUp/PgDn for more, Esc to return to the menu",
  };
  ShowPagedText(s, text, [](Key key) { return key.code == key::kEsc; });
}

}  // namespace tw
