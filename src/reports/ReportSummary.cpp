// The period summary of the register and the investment account report:
// six rows of period and whole-file totals, the last one computed. Showing
// it stores the whole-file result as the balance of the entry file, unless
// the file is damaged: its header then stays as it is, and the refusal is
// told once the summary has been seen.

#include <array>
#include <string>

#include "kit/ErrorHandler.h"
#include "kit/Frame.h"
#include "kit/ReportOutput.h"
#include "kit/SaveStep.h"
#include "reports/ReportPages.h"

namespace tw::report {

namespace place {
inline constexpr Place kSummaryHeader{4211};
inline constexpr Place kSummaryPrint{4212};
}  // namespace place

namespace {

constexpr int kRows = 6;
constexpr int kSummaryCol = 12;
constexpr int kMostLinesBeforeSummary = 40;
constexpr std::string_view kSummaryHeading =
    "TRANSACTION TYPE   TOTAL FOR PERIOD    TOTAL FOR ACCOUNT";

// Row 6 is the first four rows' result; row 5 is shown but takes no part.
void ComputeResult(ReportState& r) {
  auto& t = r.totals;
  t[6] = t[1] - t[4] - t[3] + t[2];
  t[16] = t[11] - t[14] - t[13] + t[12];
}

std::array<std::string, kRows> SummaryRows(const ReportState& r) {
  const ParsedTemplate row_template("\\              \\     $#######.##         $#######.##");
  const KindTexts& texts = TextsOf(r.kind);
  std::array<std::string, kRows> rows;
  for (int w = 1; w <= kRows; ++w) {
    const std::array<TemplateArg, 3> values = {texts.summary_labels[w - 1], r.totals[w],
                                               r.totals[w + 10]};
    rows[w - 1] = row_template.Format(values);
  }
  return rows;
}

void PrintSummary(Session& s, const std::array<std::string, kRows>& rows) {
  const std::string indent(kSummaryCol - 1, ' ');
  ReportWriteLine(s, ReportSink::kPrinter, place::kSummaryPrint, "");
  ReportWriteLine(s, ReportSink::kPrinter, place::kSummaryPrint,
                  indent + std::string(kSummaryHeading));
  for (const std::string& row : rows)
    ReportWriteLine(s, ReportSink::kPrinter, place::kSummaryPrint, indent + row);
  ReportFormFeed(s, ReportSink::kPrinter, place::kSummaryPrint);
}

void DrawSummary(Session& s, const std::array<std::string, kRows>& rows) {
  s.screen().Clear();
  s.screen().SetColors(s.colors.frame_fg, s.colors.normal_bg);
  WriteHeadingLine(s, false);
  s.screen().SetColors(s.colors.normal_fg, s.colors.normal_bg);
  WriteAt(s, 5, kSummaryCol, kSummaryHeading);
  for (int w = 0; w < kRows; ++w) WriteAt(s, 7 + w, kSummaryCol, rows[w]);
}

// Stores `result` as the balance of a sound entry file; false, with nothing
// written, for a damaged one.
bool StoreResult(Session& s, double result) {
  bool damaged = false;
  Attempt(s, place::kSummaryHeader, [&] { damaged = s.files.EntryFileDamaged(); });
  if (damaged) return false;
  s.files.header.balance = result;
  AttemptSave(s, place::kSummaryHeader, {"report summary"}, [&] { s.files.WriteHeader(); });
  return true;
}

}  // namespace

void ShowSummary(Session& s) {
  ReportState& r = s.report;
  const bool printing = r.output == kToPrinter;
  // Any key but the last ones shows (and prints) the summary again.
  for (;;) {
    ComputeResult(r);
    const bool stored = StoreResult(s, r.totals[16]);
    if (printing && r.lines_on_page > kMostLinesBeforeSummary)
      ReportFormFeed(s, ReportSink::kPrinter, place::kSummaryPrint);
    r.lines_on_page = 0;

    const std::array<std::string, kRows> rows = SummaryRows(r);
    if (printing) {
      PrintSummary(s, rows);
      HandOverPrintout(s);
    } else {
      DrawSummary(s, rows);
    }
    WriteAt(s, 24, 1, kDonePrompt);
    WritePromptTail(s);
    const bool left = ActOnPromptKey(s, true);
    // The message every writer gives for a damaged file, then the main menu.
    if (!stored) Attempt(s, place::kSummaryHeader, [&] { s.files.RefuseDamagedEntryFile(); });
    if (left) return;
  }
}

}  // namespace tw::report
